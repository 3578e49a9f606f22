/*
 * Checks the offsets that steer a link's ray past tiles: exact values on a small hand-made case,
 * then random boards on which the route between two tiles that see each other must pass
 * IsRayClear.
 */
#include "puzzle/link/line_route.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace tandrel {
namespace {

TEST(LineRoute, RunsFromCentreToCentreUnlessATileIsInTheWay) {
  const Vec2i from{0, 0};
  const Vec2i to{1, 2};
  const CellSet ends = CellBit(from) | CellBit(to);
  EXPECT_EQ(RouteLine(4, ends, 0, from, to), RayOffsets{});

  const CellSet left = CellBit(Vec2i{0, 1});
  const CellSet right = CellBit(Vec2i{1, 1});
  EXPECT_EQ(RouteLine(4, ends | left, left, from, to), (RayOffsets{0.35f, 0.35f}));
  EXPECT_EQ(RouteLine(4, ends | right, right, from, to), (RayOffsets{-0.35f, -0.35f}));
}

TEST(LineRoute, NeverCrossesATileBetweenTwoThatCanBeLinked) {
  Random random(1);
  int checked = 0;
  for (int trial = 0; trial < 5000; ++trial) {
    const Vec2i from = CellAt(random.Below(kMaxCells));
    const Vec2i to = CellAt(random.Below(kMaxCells));
    // A cell is set where both draws have it, which leaves gaps for rays to pass through.
    const CellSet solid = (random.Next() & random.Next()) | CellBit(from) | CellBit(to);
    if (!CanSee(4, solid, from, to)) continue;
    ++checked;
    ASSERT_TRUE(IsRayClear(4, solid, from, to, RouteLine(4, solid, 0, from, to))) << "trial " << trial;
  }
  // Fails if CanSee skips nearly all trials and leaves the loop proving nothing.
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace tandrel
