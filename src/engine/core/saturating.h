#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tandrel {

// Stored and remote numbers may hold anything an int can, so arithmetic on them stops at an int's limits
// instead of overflowing. Numbers that come in wider than an int or a float are clamped to its range.

constexpr int ClampToInt(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// Not a number reads as 0.
inline int ClampToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// An infinity stays what it is, as a float can hold it.
inline float ClampToFloat(double value) {
  using Limits = std::numeric_limits<float>;
  if (std::isinf(value)) return static_cast<float>(value);
  return static_cast<float>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) {
  return ClampToInt(std::int64_t{a} + b);
}

constexpr int SaturatingSub(int a, int b) {
  return ClampToInt(std::int64_t{a} - b);
}

constexpr int SaturatingMul(int a, int b) {
  return ClampToInt(std::int64_t{a} * b);
}

constexpr int SaturatingNegate(int a) {
  return ClampToInt(-std::int64_t{a});
}

}  // namespace tandrel
