#pragma once

#include <SDL.h>

namespace tandrel {

// Keeps one of SDL's subsystems running, if it can be started; `SDL_GetError` tells why not.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flag) : flag(flag), isRunning(SDL_InitSubSystem(flag) == 0) {}
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    if (isRunning) SDL_QuitSubSystem(flag);
  }

  bool IsRunning() const { return isRunning; }

 private:
  Uint32 flag;
  bool isRunning;
};

}  // namespace tandrel
