/*
 * Runs four small effects on nodes of their own and reads position, size, rotation or active state
 * after a given time, frame count or touch. The first three use the shared UI fixture; the safe
 * area test builds its own engine, because the unsafe heights are engine options.
 */
#include "foundation/effects/marketing_hand.h"
#include "foundation/effects/particle_tween.h"
#include "foundation/effects/rotator.h"
#include "foundation/effects/safe_area_helper.h"
#include "support/ui_test.h"

namespace tandrel {
namespace {

using SmallEffectsTest = UiTest;

TEST_F(SmallEffectsTest, ASweepStopsWhenHiddenAndStartsAfreshWhenShown) {
  Node& bar = canvas.AddChild("bar", Centered({0, 0}, {0, 8}));
  bar.Add<ParticleTween>(ParticleTween::View{.rectTransform = bar, .spawnDelay = 0.2s});
  RunFor(0.7s);
  bar.SetActive(false);
  // The hidden second must leave no mark: the bar stays as 0.7 s had left it, spanning 0 to 100.
  RunFor(1s);
  EXPECT_THAT(bar.Size(), IsNear(Vec2(100, 8)));
  EXPECT_NEAR(bar.AnchoredPosition().x, 50, 0.01);

  bar.SetActive(true);
  EXPECT_EQ(bar.Width(), 0);
  // By now the left edge has caught up with the right one at 100, so the width is 0 again.
  RunFor(1.2s);
  EXPECT_EQ(bar.Width(), 0);
  EXPECT_EQ(bar.AnchoredPosition().x, 100);
}

TEST_F(SmallEffectsTest, ASpinnerTurnsInSteps) {
  Node& spinner = canvas.AddChild("spinner");
  spinner.Add<Rotator>();
  for (const float expected : {-45, -90, -135}) {
    RunFrames();
    EXPECT_EQ(spinner.Rotation(), expected);
    // No turn may come within these 16 frames. The frame after them is not checked, so the next
    // turn may fall on it or on the first of the next round.
    RunFrames(16);
    EXPECT_EQ(spinner.Rotation(), expected);
    RunFrames();
  }
}

TEST_F(SmallEffectsTest, TheHandFollowsThePointerAndPresses) {
  Node& hand = canvas.AddChild("hand");
  const MarketingHand::View view{hand, hand.AddChild("open"), hand.AddChild("pressing")};
  hand.Add<MarketingHand>(view);
  Touch({120, -40});
  EXPECT_THAT(hand.LocalPosition(), IsNear(Vec2(120, -40)));
  EXPECT_TRUE(view.pressingHand.IsActive() && !view.openHand.IsActive());
  Lift();
  EXPECT_TRUE(view.openHand.IsActive() && !view.pressingHand.IsActive());
}

TEST(SafeAreaHelperTest, MovesInByHalfTheUnsafeHeight) {
  const VirtualClock clock{DateTime(2027, 3, 5)};
  Engine engine({.unsafeTop = 100, .unsafeBottom = 20, .resourceFolder = {}}, clock);
  Node& top = engine.Scenes().SceneRoot().AddChild("top", Centered({7, 999}));
  Node& bottom = engine.Scenes().SceneRoot().AddChild("bottom");
  top.Add<SafeAreaHelper>(SafeAreaHelper::AnchorPosition::Top, -5);
  bottom.Add<SafeAreaHelper>(SafeAreaHelper::AnchorPosition::Bottom, 5);
  // Half of 100 + 20 is 60, and the offset is added: -60 - 5 = -65 at the top, 60 + 5 = 65 at the
  // bottom. The 999 is replaced, while x keeps its 7.
  engine.RunFrame();
  EXPECT_THAT(top.AnchoredPosition(), IsNear(Vec2(7, -65)));
  EXPECT_EQ(bottom.AnchoredPosition().y, 65);
}

}  // namespace
}  // namespace tandrel
