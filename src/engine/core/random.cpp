/*
 * Steps a 64-bit state and scrambles it into numbers, which the other methods narrow to a range.
 */
#include "engine/core/random.h"

#include "engine/engine.h"

namespace tandrel {

Random& Random::Shared() {
  return Engine::Current().Chance();
}

std::uint64_t Random::Next() {
  std::uint64_t value = state += 0x9e3779b97f4a7c15;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
  value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
  return value ^ (value >> 31);
}

int Random::Below(int count) {
  return count <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(count));
}

float Random::Range(float min, float max) {
  // A float holds 24 bits exactly, so the fraction cannot round up to 1.
  return min + (max - min) * static_cast<float>(Next() >> 40) * 0x1p-24f;
}

}  // namespace tandrel
