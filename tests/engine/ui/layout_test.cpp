/*
 * Lays out nested stacks and a slider fill and compares the results with positions worked out by
 * hand. Layout happens either in the next frame or at once through RebuildBranch, while the slider
 * fill follows its setters without a frame.
 */
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "support/ui_test.h"

namespace tandrel {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AStackAlignsItsActiveChildrenAfterInnerGroupsHaveGrown) {
  Node& row = canvas.AddChild("row", Centered({0, 0}, {1000, 200}));
  row.Add<StackLayout>(StackSettings{.axis = Axis::Horizontal,
                                     .spacing = 10,
                                     .padding = {.top = 20, .right = 50},
                                     .alignment = Anchor::TopRight});
  Node& first = row.AddChild("first", At(Anchor::Bottom, {7, 7}, {100, 60}).WithPivot(Anchor::BottomLeft));
  // Neither this inactive child nor the backdrop may take up room in the row.
  row.AddChild("hidden", Centered({0, 0}, {500, 60})).SetActive(false);
  row.AddChild("backdrop", Fill()).Add<IgnoreLayout>();
  Node& inner = row.AddChild("inner", Centered({0, 0}, {0, 100}));
  inner.Add<StackLayout>(StackSettings{.axis = Axis::Horizontal, .spacing = 40, .fitsContent = true});
  inner.AddChild("a", Centered({0, 0}, {80, 80}));
  Node& last = inner.AddChild("b", Centered({0, 0}, {80, 80}));

  RunFrames();
  // The content ends at 500 - 50 = 450. The inner group grows to 80 + 40 + 80 = 200 and starts at
  // 250, so the first child starts at 250 - 10 - 100 = 140. Its bottom lies at 100 - 20 - 60 = 20.
  EXPECT_THAT(first.LocalPosition(), IsNear(Vec2(140, 20)));
  EXPECT_THAT(last.WorldPosition(), IsNear(Pixel({410, 30})));

  last.Destroy();
  LayoutGroup::RebuildBranch(row);
  // The inner group has shrunk to 80, which moves the first child to 450 - 80 - 10 - 100 = 260.
  EXPECT_THAT(first.LocalPosition(), IsNear(Vec2(260, 20)));
}

TEST_F(LayoutTest, ASliderFillsItsShareInsideTheMargins) {
  Node& track = canvas.AddChild("track", Centered({0, 0}, {420, 60}));
  Node& fill = track.AddChild("fill", Fill(10));
  auto& slider = track.Add<Slider>(fill);
  EXPECT_EQ(fill.Width(), 0);

  slider.SetRange(10, 50);
  slider.SetValue(20);
  // The margins leave 400 of 420. A value of 20 between 10 and 50 is a quarter, so 100 wide,
  // centred at -200 + 50 = -150.
  EXPECT_THAT(fill.Size(), IsNear(Vec2(100, 40)));
  EXPECT_THAT(fill.LocalPosition(), IsNear(Vec2(-150, 0)));
  slider.SetValue(99);
  EXPECT_EQ(fill.Width(), 400);
  // An empty range gives an empty fill instead of a division by zero.
  slider.SetRange(0, 0);
  EXPECT_EQ(fill.Width(), 0);
}

}  // namespace
}  // namespace tandrel
