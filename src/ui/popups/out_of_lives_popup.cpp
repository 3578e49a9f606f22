/*
 * Offers new hearts for an ad or for coins, and otherwise gives the level up. Each showing resets
 * the panel to its first page and notes whether stars are at stake. If they are, the first tap on
 * close only slides the warning in; the next one leads on to the level-failed popup, unless an ad
 * interrupts the flow.
 */
#include "ui/popups/out_of_lives_popup.h"

#include <utility>

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "foundation/reference_holder.h"
#include "liveops/quests/daily_quests_manager.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/ads/video_ads_controller.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/level/game_timer.h"
#include "puzzle/level_enums.h"
#include "services/analytics/level_events.h"
#include "services/firebase_manager.h"
#include "ui/level/game_play_screen.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

float LeftEdge() {
  return ReferenceHolder::UIManager->CanvasRect().LocalRect().min.x;
}

}  // namespace

Task<> OutOfLivesPopup::ShowBandPopup() {
  PreShow();
  const int stars = ReferenceHolder::GameManager->CurrentStarCount();
  isWarningDue = stars > 0;
  view.collectedStarCountText.SetText("+" + std::to_string(stars));
  return RevivePopup::ShowBandPopup();
}

Task<> OutOfLivesPopup::HideBandPopup() {
  LeaveForFailure();
  co_return;
}

void OutOfLivesPopup::HideBandPopupAfterAd() {
  GamePlayScreen::Instance()->SetInteractableBoosterButtons(true);
  LeaveForLevel();
}

void OutOfLivesPopup::OnClickMoreLivesButton() {
  AdsManager::Instance()->RequestRewarded(RewardedTrigger::heart);
}

void OutOfLivesPopup::OnClickMoreLivesCoinButton() {
  if (!TrySpend(kPrice)) return;
  GameManager& game = *ReferenceHolder::GameManager;
  HideBandPopupAfterAd();
  game.RefillHealth();
  game.gameState = GameState::Play;
  DailyQuestsManager::CountPlayTime();
  game.Timer().ResetAndStartGameplayTimer();
  FirebaseManager::SendEvent(EgoPurchaseAnalyticsEvent{Ego::coin});
  FirebaseManager::SendEvent(
      CoinSpendAnalyticsEvent{game.EventLevelNo(), "ego_heart", kPrice, kHeartsForCoins});
}

void OutOfLivesPopup::OnClickCloseButton() {
  // Reading the flag also clears it, so the warning comes at most once per showing.
  if (std::exchange(isWarningDue, false)) {
    ChangeWindow();
    return;
  }
  // When this is true, the popup neither slides out nor hands over here.
  if (VideoAdsController::InterruptsFlow(InterstitialTrigger::level_fail)) return;
  StartRoutine(HideBandPopup());
  // Counted from the start of the slide, as the hiding is not awaited: the panel is gone after
  // 0.35 s and the next popup follows at 0.37 s.
  DelayedCall(*this, kHandOverTime, [this] { ShowLevelFailedPopup(); });
}

// Undoes ChangeWindow, which may have left the warning in place at the last showing.
void OutOfLivesPopup::PreShow() {
  for (CanvasGroup* first : {&view.description, &view.icon}) {
    first->GetNode().SetAnchoredX(0);
    first->SetAlpha(1);
  }
  for (Node* warning : {&view.warningDescription, &view.warningIcon}) {
    // On a canvas 1080 wide with a centred pivot, the left edge is -540 and the warning waits at
    // 1080, a full width to the right.
    warning->SetAnchoredX(-2 * LeftEdge());
    warning->SetActive(false);
  }
}

void OutOfLivesPopup::ChangeWindow() {
  for (CanvasGroup* first : {&view.description, &view.icon}) {
    MoveWorldX(first->GetNode(), LeftEdge(), 0.3s, Ease::InBack);
  }
  Fade(view.description, 0, 0.3s, Ease::OutSine);
  Fade(view.icon, 0, 0.3s, Ease::OutSine).Delayed(0.2s);
  for (Node* warning : {&view.warningDescription, &view.warningIcon}) {
    warning->SetActive(true);
    // Sets off while the first page is still leaving: that ends at 0.3 s, and the warning settles
    // at 0.6 s.
    MoveX(*warning, 0, 0.4s, Ease::OutBack).Delayed(0.2s);
  }
}

}  // namespace tandrel
