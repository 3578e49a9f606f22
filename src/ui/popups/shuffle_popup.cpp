/*
 * Plays the notice as one timed chain, in which the awaited moves set the pace and the scaling
 * runs beside them.
 */
#include "ui/popups/shuffle_popup.h"

#include "engine/tween/tweens.h"
#include "foundation/reference_holder.h"
#include "puzzle/board/grid_manager.h"

namespace tandrel {

Task<> ShufflePopup::ShowPopup() {
  co_await Delay(0.5s);

  canvasGroup.SetAlpha(1);
  Scale(popup, {1, kSwell}, 0.2s, Ease::OutSine).From(0.85f);
  co_await MoveY(popup, kRise, 0.15s, Ease::OutSine);
  Scale(popup, 1, 0.2s, Ease::OutSine);
  co_await MoveY(popup, -10, 0.1s, Ease::OutSine);
  co_await MoveY(popup, 0, 0.15s, Ease::InSine);

  // The shuffle begins once the panel has settled, 0.9 s after the call, and the icon turns with
  // it.
  ReferenceHolder::GridManager->OnClickShuffleButton();
  co_await Rotate(shuffleIcon, 360, 0.4s, Ease::OutCirc).From(0);

  Scale(popup, kSwell, 0.2s, Ease::OutSine);
  co_await MoveY(popup, kRise, 0.2s, Ease::OutSine);
  Fade(canvasGroup, 0, 0.2s, Ease::InSine);
  Scale(popup, {0.85f, 1}, 0.15s, Ease::InSine);
  MoveY(popup, -50, 0.3s, Ease::OutSine);
  // The closing tweens are not awaited, so the task ends while they still have up to 0.3 s to run.
  co_await NextFrame();
}

}  // namespace tandrel
