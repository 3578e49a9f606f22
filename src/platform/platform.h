#pragma once

#include <memory>
#include <string>

#include "platform/settings_store.h"

namespace tandrel {

class Device;

// The providers that one run of the game talks to. It outlives the engine, whose hooks still use it.
class Platform {
 public:
  Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  ~Platform();

  static Platform& Current();

  // Where everything that the game keeps is stored.
  std::string dataFolder;
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<Device> device;
};

inline SettingsStore& Settings() {
  return *Platform::Current().settings;
}

}  // namespace tandrel
