#pragma once

#include <cstdint>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace tandrel {

class Platform;

// Decides how the outside world treats each request. It outlives every run of the game.
class Weather {
 public:
  enum class Fate { Prompt, Late, Failed, Stalled };

  // A stalled request fails after this long, as one on the wire would.
  static constexpr Seconds kStallTime{40};

  // `trouble` is the percentage of requests that are not answered promptly.
  Weather(std::uint64_t seed, int trouble) : random(seed), trouble(trouble) {}

  Fate NextFate();
  Seconds NextDelay() { return Seconds(random.Range(0.05f, 2)); }

  // Keeps a poor player poor, and the ads on.
  bool declinesPayments = false;

 private:
  Random random;
  int trouble;
};

// Exposes every provider that answers later to the weather.
void MakeProvidersFlaky(Platform& platform, Weather& weather);

}  // namespace tandrel
