/*
 * Plays a floating message and checks its font size, fade, rise and end, first with defaults, then
 * with a canvas group and last with the caller's own values. Init starts the message, and its node
 * is destroyed when the time is up or the sequence is killed.
 */
#include "foundation/floating_text.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"

namespace tandrel {
namespace {

class FloatingTextTest : public UiTest {
 protected:
  // A Ref and not a plain reference, because it turns false once the message has destroyed the
  // node.
  Ref<Node> node = canvas.AddChild("message", Centered({30, 200}));
  Text& text = node->Add<Text>();
  FloatingText& message = node->Add<FloatingText>(FloatingText::View{.text = text, .defaultFontSize = 50});
};

TEST_F(FloatingTextTest, RisesFadesAndGoesWithItsDefaults) {
  message.Init("Thanks!", -1s);
  RunFor(0.5s);
  EXPECT_EQ(text.Style().size, 50);
  EXPECT_NEAR(text.Alpha(), 0.25, 0.001);
  EXPECT_THAT(node->AnchoredPosition(), IsNear(Vec2(30, 275)));
  RunFor(0.5s);
  EXPECT_FALSE(node);
}

TEST_F(FloatingTextTest, AGroupWithABackdropFadesAsATextAloneDoes) {
  Ref<Node> pill = canvas.AddChild("pill", Centered({30, 200}));
  auto& group = pill->Add<CanvasGroup>();
  Text& label = pill->AddChild("label").Add<Text>();
  pill->Add<FloatingText>(FloatingText::View{.text = label, .group = &group}).Init("Saved", -1s);
  RunFor(0.5s);
  EXPECT_NEAR(group.Alpha(), 0.25, 0.001);
  // Only the group fades; if the label faded as well, the two alphas would multiply.
  EXPECT_EQ(label.Alpha(), 1);
  EXPECT_THAT(pill->AnchoredPosition(), IsNear(Vec2(30, 275)));
  RunFor(0.5s);
  EXPECT_FALSE(pill);
}

TEST_F(FloatingTextTest, TakesTheCallersTimeAndSizeAndCanBeKilled) {
  message.Init("Thanks!", 3s, 60);
  // With the default time the node would be gone after one second.
  RunFor(2s);
  ASSERT_TRUE(node);
  EXPECT_EQ(text.Style().size, 60);
  message.KillSequence();
  EXPECT_FALSE(node);
}

}  // namespace
}  // namespace tandrel
