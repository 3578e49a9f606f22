/*
 * Drives a scrolling list of buttons with touches and the wheel. The fixture counts presses and
 * clicks on the rows while Offset tells how far the content has moved, so each test can see
 * whether a gesture went to a row or to the list. The offset runs from 0 at the top to 2000 at the
 * bottom, which is the content height less the window height.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_dispatcher.h"
#include "support/ui_test.h"

namespace tandrel {
namespace {

// Thirty rows of 100 in a window of 1000.
class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    content.Add<StackLayout>(StackSettings{.fitsContent = true});
    for (int i = 0; i < 30; ++i) {
      auto& row = content.AddChild("row", Across(Anchor::Top, 0, 100)).Add<Button>();
      // Presses add one and releases take one away, so zero means that no row is left pressed.
      row.onPointerDown.Subscribe(row, [this] { ++held; });
      row.onPointerUp.Subscribe(row, [this] { --held; });
      row.onClick.Subscribe(row, [this] { ++clicks; });
    }
    view.SetNormalizedPosition(1);
  }

  float Offset() const { return content.AnchoredPosition().y; }
  // Moves the finger in ten equal steps and leaves it down, so the caller decides when to lift. A
  // step of 20 covers 200.
  void Swipe(float step) {
    for (int i = 0; i <= 10; ++i) Touch({0, step * static_cast<float>(i)});
  }

  Node& window = canvas.AddChild("list", Centered({0, 0}, {600, 1000}));
  Node& content = window.AddChild("content", Across(Anchor::Top, 0, 0).WithPivot(Anchor::Top));
  // Built after the window and the content, which it refers to. Members are initialised in the
  // order of their declaration.
  ScrollView& view = window.Add<ScrollView>(content);
  int held = 0;
  int clicks = 0;
};

TEST_F(ScrollViewTest, AShakyTapClicksAndADragScrollsInstead) {
  Touch({0, 30});
  // A slip of 10 between touch and release still counts as a tap and does not move the list.
  Tap({0, 40});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Offset(), 0);

  Swipe(20);
  EXPECT_EQ(held, 0);
  // Holding the finger still lets its speed die away, so lifting does not start a fling and the
  // list stays at 200.
  RunFor(0.5s);
  Lift();
  RunFor(1s);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(Offset(), 200, 0.1);
}

TEST_F(ScrollViewTest, AFlingCoastsToRestAndATouchStopsItWithoutClicking) {
  Swipe(20);
  Lift();
  RunFor(3s);
  const float rest = Offset();
  EXPECT_GT(rest, 500);
  RunFrames();
  EXPECT_EQ(Offset(), rest);

  Swipe(20);
  Lift();
  const float caught = Offset();
  // The tap catches the moving list. It must not click the row beneath, and the offset must stay
  // exactly where it was.
  Tap({0, 0});
  RunFor(1s);
  EXPECT_EQ(Offset(), caught);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, TheEndsGiveALittleAndSpringBackExactly) {
  Swipe(-40);
  // The finger pulls 400 past the start, but the list gives way by less than half of that.
  EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  Lift();
  RunFor(1s);
  EXPECT_EQ(Offset(), 0);

  // Position 1 is the top, so 0.3 means an offset of 0.7 * 2000 = 1400. The swipe adds at most
  // 450, and the fling then carries the list past 2000 before it springs back.
  view.SetNormalizedPosition(0.3f);
  Swipe(45);
  Lift();
  RunFor(0.15s);
  EXPECT_GT(Offset(), 2000);
  RunFor(1s);
  EXPECT_EQ(Offset(), 2000);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEndsWhileTheUiIsEnabled) {
  const auto turn = [this](float notches) {
    input.pointer = Pixel({0, 0});
    input.wheel = notches;
    RunFor(1s);
    return Offset();
  };
  EXPECT_EQ(turn(-2), 360);
  // Two notches moved the list by 360, so nine the other way would be 1620. It stops at the top
  // instead.
  EXPECT_EQ(turn(9), 0);
  engine.Ui().SetEnabled(false);
  EXPECT_EQ(turn(-2), 0);
}

}  // namespace
}  // namespace tandrel
