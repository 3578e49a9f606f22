/*
 * Lays out seven cells under three settings and compares three of their centres with positions
 * worked out by hand. The grid runs a frame while empty and another once filled, so the layout has
 * to take up children that are added later.
 */
#include "foundation/grid_layout_group_extended.h"

#include "support/ui_test.h"

namespace tandrel {
namespace {

using GridLayoutTest = UiTest;

TEST_F(GridLayoutTest, AlignsAShortLastLineOnItsOwn) {
  struct Case {
    const char* what;
    GridSettings settings;
    // The centres of the first, the fifth and the last of seven cells of 100, in a square of 600.
    Vec2 first, fifth, last;
  };
  // In the first case a row is 3 * 100 + 2 * 10 = 320 wide, so it starts at -160 with its first
  // centre at -110, and the lone seventh cell sits at 0. In the second, 4 * 100 + 3 * 50 = 550 is
  // just what the padding leaves of 600. In the third, the second column has three cells, so it
  // starts at -100 and not at -150.
  const Case cases[] = {
      {"three centred columns",
       {.spacing = {10, 20},
        .childAlignment = Anchor::Center,
        .constraint = GridConstraint::FixedColumnCount,
        .constraintCount = 3},
       {-110, 120},
       {0, 0},
       {0, -120}},
      {"as many as fit exactly",
       {.spacing = {50, 0}, .padding = {.left = 50}},
       {-200, 250},
       {-200, 150},
       {100, 150}},
      {"columns first from the lower right",
       {.startCorner = GridCorner::LowerRight,
        .startAxis = Axis::Vertical,
        .childAlignment = Anchor::Center,
        .constraint = GridConstraint::FixedRowCount,
        .constraintCount = 4},
       {50, -150},
       {-50, -100},
       {-50, 100}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Node& grid = canvas.AddChild("grid", Centered({0, 0}, {600, 600}));
    grid.Add<GridLayoutGroupExtended>(test.settings);
    RunFrames();
    for (int i = 0; i < 7; ++i) grid.AddChild("cell", Fill());
    RunFrames();
    EXPECT_THAT(grid.Child(0).Size(), IsNear(Vec2(100, 100)));
    EXPECT_THAT(grid.Child(0).LocalPosition(), IsNear(test.first));
    EXPECT_THAT(grid.Child(4).LocalPosition(), IsNear(test.fifth));
    EXPECT_THAT(grid.Child(6).LocalPosition(), IsNear(test.last));
  }
}

}  // namespace
}  // namespace tandrel
