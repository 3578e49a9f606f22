#include "platform/desktop/rumble.h"

#include <array>

namespace tandrel {
namespace {

struct Pulse {
  float strength;
  Uint32 milliseconds;
};

// In the order of `VibrationType`.
constexpr auto kPulses = std::to_array<Pulse>(
    {{0.2f, 15}, {0.3f, 25}, {0.55f, 40}, {0.9f, 60}, {0.6f, 160}, {1, 260}, {0.7f, 120}});

}  // namespace

Rumble::Rumble() {
  if (haptics.IsRunning() && SDL_NumHaptics() > 0) motor = SDL_HapticOpen(0);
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
