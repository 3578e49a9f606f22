#pragma once

#include <string>

#include "foundation/singleton.h"

namespace tandrel::Managers {

// Kills every tween when a scene is unloaded, so that nothing a scene began plays on in the next one. It has
// to outlive the scenes to hear of their end.
class EventManager : public StaticInstance<EventManager, Registration::FirstWinsPersistent> {
 private:
  void AdditionalSetup() override;
};

}  // namespace tandrel::Managers
