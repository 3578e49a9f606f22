/*
 * Holds the two ways out of the offer and the step to the level-failed popup. Both ways put the
 * coin counter away and slide the panel out; only the way back to the level then fades the whole
 * popup.
 */
#include "ui/popups/revive_popup.h"

#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "foundation/reference_holder.h"
#include "foundation/sound_manager.h"
#include "ui/popups/level_failed_popup.h"
#include "ui/ui_manager.h"

namespace tandrel {

Tween RevivePopup::LeaveForLevel() {
  // A fade-in that is still running would pull against the fade-out below.
  KillTweens(canvasGroup);
  KillTweens(ReferenceHolder::UIManager->BannerHidePanel());
  canvasGroup.SetTakesTouches(false);
  ReferenceHolder::UIManager->SetActiveBannerHidePanel(false, true);
  return SlideOut().Then(Fade(canvasGroup, 0, 0.3s)).Wait(0.3s);
}

Tween RevivePopup::LeaveForFailure() {
  // Nothing may be bought, and nothing closed again, once the level has been given up.
  canvasGroup.interactable = false;
  ReferenceHolder::UIManager->SetActiveBannerHidePanel(true, true);
  return SlideOut().Wait(0.3s);
}

void RevivePopup::ShowLevelFailedPopup() {
  StartRoutine(ReferenceHolder::UIManager->ShowCenterPopup<LevelFailedPopup>());
}

Tween RevivePopup::SlideOut() {
  HideCoinArea();
  PlaySound(SoundType::Whoosh);
  KillTweens(popup);
  const int halfScreen = Screen::Height() / 2;
  // A short hop up, then down by half the screen and the panel's full height: 1920 and 800 give
  // -1760.
  return Sequence()
      .Then(MoveY(popup, 200, 0.15s, Ease::OutSine))
      .Then(MoveY(popup, -static_cast<float>(halfScreen) - popupHeight, 0.2s, Ease::InSine));
}

}  // namespace tandrel
