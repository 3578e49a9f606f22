#include "engine/ui/canvas.h"
#include "support/ui_test.h"
#include "ui/rewards/ui_animation_manager.h"

namespace tandrel {
namespace {

using RiseAndFadeTest = UiTest;

// The purchase label sinks from its peak as it squashes; a booster badge in a level only once it settles.
TEST_F(RiseAndFadeTest, SinksWithTheSquashOrAsItSettlesAfterIt) {
  for (const bool sinksWithSquash : {true, false}) {
    SCOPED_TRACE(sinksWithSquash);
    const Ref<Node> label = canvas.AddChild("label", Centered({0, 0}));
    UIAnimationManager::RiseAndFade(*label, label->Add<CanvasGroup>(),
                                    {{0, 0}, {0, 200}, {1.75f, 1.35f}, {1.4f, 1.6f}, 1.5f, sinksWithSquash});

    RunFor(0.4s);
    if (sinksWithSquash) {
      EXPECT_THAT(label->AnchoredPosition(), IsNear(Vec2(0, 175)));
    } else {
      EXPECT_GT(label->AnchoredPosition().y, 180);
    }
    RunFor(0.1s);
    EXPECT_THAT(label->AnchoredPosition(), IsNear(Vec2(0, 175)));
    EXPECT_THAT(label->Scale(), IsNear(Vec2(1.5f, 1.5f)));
    RunFor(1.9s);
    EXPECT_FALSE(label);
  }
}

}  // namespace
}  // namespace tandrel
