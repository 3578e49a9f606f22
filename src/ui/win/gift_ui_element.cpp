#include "ui/win/gift_ui_element.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tandrel {

void GiftUIElement::SetGift(int count, Sprite icon) {
  view.giftText.SetText("+" + std::to_string(count));
  view.giftIcon.sprite = std::move(icon);
}

void GiftUIElement::SpawnAnimation() {
  Node& badge = GetNode();
  const float startY = badge.AnchoredPosition().y;
  Sequence()
      .Then(Fade(view.canvasGroup, 1, 0.3s, Ease::InSine))
      .With(Scale(badge, 1.05f, 0.25s, Ease::InSine))
      .With(MoveY(badge, startY + 60, 0.3s, Ease::InSine))
      .With(Scale(badge, 1, 0.1s, Ease::OutSine).Delayed(0.25s))
      .Then(MoveY(badge, startY + 130, 0.7s, Ease::InSine))
      .With(Fade(view.canvasGroup, 0, 0.5s).Delayed(0.2s))
      .OnComplete([&badge] { badge.Destroy(); });
}

}  // namespace tandrel
