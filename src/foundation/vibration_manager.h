#pragma once

#include "foundation/singleton.h"

namespace tandrel {

// The device's haptics, unless the player has switched them off.
class VibrationManager : public StaticInstance<VibrationManager, Registration::FirstWinsPersistent> {
 public:
  void Light(int count = 1);
  void Medium();
  void Heavy();
  void Success();
  void Failure();
};

}  // namespace tandrel
