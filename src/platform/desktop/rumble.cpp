#include "platform/desktop/rumble.h"

#include <array>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace tandrel {
namespace {

struct Pulse {
  float strength;
  Uint32 milliseconds;
};

// In the order of `VibrationType`.
constexpr auto kPulses = std::to_array<Pulse>(
    {{0.2f, 15}, {0.3f, 25}, {0.55f, 40}, {0.9f, 60}, {0.6f, 160}, {1, 260}, {0.7f, 120}});

// SDL looks for motors among the input devices that may be read. Where there is none, its haptic subsystem,
// whose start takes over a millisecond, is left alone.
bool MayHaveMotor() {
#ifdef __linux__
  std::error_code error;
  for (std::filesystem::directory_iterator entry("/dev/input", error), end; !error && entry != end;
       entry.increment(error)) {
    const std::filesystem::path& path = entry->path();
    if (path.filename().string().starts_with("event") && access(path.c_str(), R_OK) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace

Rumble::Rumble() {
  if (MayHaveMotor()) haptics.emplace(SDL_INIT_HAPTIC);
  if (haptics && haptics->IsRunning() && SDL_NumHaptics() > 0) motor = SDL_HapticOpen(0);
  if (motor) SDL_HapticRumbleInit(motor);
}

Rumble::~Rumble() {
  if (motor) SDL_HapticClose(motor);
}

void Rumble::Play(VibrationType type) {
  const Pulse& pulse = kPulses.at(static_cast<std::size_t>(type));
  if (motor) SDL_HapticRumblePlay(motor, pulse.strength, pulse.milliseconds);
}

}  // namespace tandrel
