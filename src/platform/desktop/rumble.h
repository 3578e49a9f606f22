#pragma once

#include <optional>

#include <SDL.h>

#include "platform/desktop/sdl_subsystem.h"
#include "platform/device.h"

namespace tandrel {

// The first force-feedback device, where there is one.
class Rumble {
 public:
  Rumble();
  Rumble(const Rumble&) = delete;
  Rumble& operator=(const Rumble&) = delete;
  ~Rumble();

  void Play(VibrationType type);

 private:
  // Started only where a motor may be found.
  std::optional<SdlSubsystem> haptics;
  SDL_Haptic* motor = nullptr;
};

}  // namespace tandrel
