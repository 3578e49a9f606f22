/*
 * Follows one toast from its appearance to its removal, checking its size, position and opacity on
 * the way.
 */
#include "engine/effects/toast.h"

#include "support/ui_test.h"

namespace tandrel {
namespace {

using ToastTest = UiTest;

TEST_F(ToastTest, FitsItsTextStaysOnScreenRisesAndGoes) {
  // A Ref, because the toast destroys its own node and the test must then see it empty.
  const Ref<Node> node = canvas.AddChild("toast", Centered({500, 0}));
  auto& text = node->AddChild("text").Add<Text>();
  auto& group = node->Add<CanvasGroup>();
  node->Add<Toast>(Toast::View{text, group, node.Get()}).SetText("Nothing to show\njust now");

  RunFor(1s);
  EXPECT_EQ(group.Alpha(), 1);
  EXPECT_GT(node->Width(), text.PreferredWidth());
  EXPECT_GT(node->Height(), text.PreferredHeight());
  // Centred at x = 1040, it would stick out on the right, so it is pushed back inside.
  EXPECT_NEAR(node->WorldPosition().x + node->Width() / 2, 1060, 20);
  EXPECT_GT(node->AnchoredPosition().y, 50);
  RunFor(1s);
  EXPECT_FALSE(node);
}

}  // namespace
}  // namespace tandrel
