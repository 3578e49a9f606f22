/*
 * Checks that arithmetic and conversions stop at the limits of the target type where plain C++
 * would overflow. The cases stand in a table of results and expected values, so a failure is
 * reported by its index.
 */
#include "engine/core/saturating.h"

#include <climits>
#include <limits>

#include <gtest/gtest.h>

namespace tandrel {
namespace {

TEST(Saturating, StopsAtTheLimitsOfAnInt) {
  struct Case {
    int result;
    int expected;
  };
  // INT_MIN has no positive counterpart in an int, so negating it, or subtracting it from 0, gives
  // INT_MAX. Conversions cut towards zero, -2.9 to -2, and turn NaN into 0.
  const Case cases[]{
      {SaturatingAdd(INT_MAX, 1), INT_MAX},
      {SaturatingAdd(INT_MIN, -1), INT_MIN},
      {SaturatingAdd(-5, 3), -2},
      {SaturatingSub(INT_MIN, 1), INT_MIN},
      {SaturatingSub(0, INT_MIN), INT_MAX},
      {SaturatingSub(7, 10), -3},
      {SaturatingMul(3, INT_MAX / 2), INT_MAX},
      {SaturatingMul(3, INT_MIN), INT_MIN},
      {SaturatingMul(-3, INT_MIN), INT_MAX},
      {SaturatingMul(3, -4), -12},
      {SaturatingNegate(INT_MIN), INT_MAX},
      {SaturatingNegate(INT_MAX), -INT_MAX},
      {SaturatingNegate(42), -42},
      {ClampToInt(std::int64_t{INT_MAX} + 1), INT_MAX},
      {ClampToInt(1e300), INT_MAX},
      {ClampToInt(-1e300), INT_MIN},
      {ClampToInt(std::numeric_limits<double>::quiet_NaN()), 0},
      {ClampToInt(-2.9), -2},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(cases[i].result, cases[i].expected) << "case " << i;
}

TEST(Saturating, ADoubleBeyondAFloatsRangeStopsAtItsLimits) {
  using Limits = std::numeric_limits<float>;
  // The largest float is about 3.4e38. Finite values beyond it stop there, while infinities pass
  // unchanged.
  EXPECT_EQ(ClampToFloat(1e39), Limits::max());
  EXPECT_EQ(ClampToFloat(-1e300), Limits::lowest());
  EXPECT_EQ(ClampToFloat(-2.5), -2.5f);
  EXPECT_EQ(ClampToFloat(std::numeric_limits<double>::infinity()), Limits::infinity());
  EXPECT_EQ(ClampToFloat(-std::numeric_limits<double>::infinity()), -Limits::infinity());
}

}  // namespace
}  // namespace tandrel
