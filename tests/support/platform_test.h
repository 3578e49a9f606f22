#pragma once

#include <memory>
#include <utility>

#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/recording_device.h"
#include "support/temp_folder.h"

namespace tandrel {

// Puts a new provider into one of the platform's slots and returns it as what it is.
template <typename Provider, typename Interface, typename... Args>
Provider& Install(std::unique_ptr<Interface>& slot, Args&&... args) {
  slot = std::make_unique<Provider>(std::forward<Args>(args)...);
  return static_cast<Provider&>(*slot);
}

// The first base of `PlatformTest`, so that it outlives the engine.
class TestPlatform {
 protected:
  TestPlatform();

  TempFolder dataFolder;
  Platform platform;
  MemorySettingsStore& settings = Install<MemorySettingsStore>(platform.settings);
  RecordingDevice& device = Install<RecordingDevice>(platform.device);
};

// An engine with an empty scene, and a platform with the offline providers. `Install` swaps one for another.
class PlatformTest : protected TestPlatform, public EngineTest {
 protected:
  using EngineTest::EngineTest;
};

}  // namespace tandrel
