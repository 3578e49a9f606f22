#pragma once

#include "foundation/singleton.h"

namespace tandrel {

// Owns the live events for the whole run, from the first main scene on.
class LiveOpsManager : public PersistentSingleton<LiveOpsManager> {
 public:
  // The events outlive the main scene; whatever reaches for its managers waits for this.
  static bool IsMainSceneOpen();
};

}  // namespace tandrel
