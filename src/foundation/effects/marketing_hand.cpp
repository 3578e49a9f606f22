/*
 * Each frame, puts the hand at the pointer and shows the open or the pressing one to match.
 */
#include "foundation/effects/marketing_hand.h"

#include "engine/core/input.h"

namespace tandrel {

void MarketingHand::Update() {
  view.rectTransform.SetWorldPosition(Input::PointerPosition());
  view.openHand.SetActive(!Input::IsPointerHeld());
  view.pressingHand.SetActive(Input::IsPointerHeld());
}

}  // namespace tandrel
