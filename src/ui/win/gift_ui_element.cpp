/*
 * Fills in a gift badge's count and icon, then hands its canvas group to `PopAndRise` for the
 * motion.
 */
#include "ui/win/gift_ui_element.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/pop_and_rise.h"

namespace tandrel {

void GiftUIElement::SetGift(int count, Sprite icon) {
  view.giftText.SetText("+" + std::to_string(count));
  view.giftIcon.sprite = std::move(icon);
}

void GiftUIElement::SpawnAnimation() {
  PopAndRise(view.canvasGroup);
}

}  // namespace tandrel
