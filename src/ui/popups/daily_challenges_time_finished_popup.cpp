/*
 * Handles a daily level whose time is up: the player can ask for a rewarded ad, pay 900 coins for
 * 60 seconds, or give up, which leads to the level-failed popup.
 */
#include "ui/popups/daily_challenges_time_finished_popup.h"

#include "foundation/event_system_controller.h"
#include "foundation/reference_holder.h"
#include "foundation/vibration_manager.h"
#include "monetisation/ads/ads_manager.h"
#include "puzzle/level/game_manager.h"
#include "services/analytics/level_events.h"
#include "services/firebase_manager.h"

namespace tandrel {

Task<> DailyChallengesTimeFinishedPopup::ShowBandPopup() {
  co_await RevivePopup::ShowBandPopup();
  VibrationManager::Instance()->Light();
}

Task<> DailyChallengesTimeFinishedPopup::HideBandPopup(bool isFromAd) {
  co_await (isFromAd ? LeaveForLevel() : LeaveForFailure());
}

void DailyChallengesTimeFinishedPopup::OnClickContinueButton() {
  AdsManager::Instance()->RequestRewarded(RewardedTrigger::time);
}

void DailyChallengesTimeFinishedPopup::OnClickMoreTimeCoinButton() {
  if (!TrySpend(kPrice)) return;
  GameManager& game = *ReferenceHolder::GameManager;
  game.AddDailyChallengesDuration(kDuration);
  FirebaseManager::SendEvent(CoinSpendAnalyticsEvent{game.EventLevelNo(), "ego_time", kPrice, kDuration});
}

Task<> DailyChallengesTimeFinishedPopup::GiveUp() {
  AdsManager::isComingFromAds = false;
  // Held until the coroutine ends, so it spans both waits and the hand-over.
  const InputBlock block;
  co_await HideBandPopup(false);
  // Counted from the end of the exit, which takes 0.35 s to slide and 0.3 s to wait, so the
  // hand-over comes about 1.02 s after the tap.
  co_await Delay(kHandOverTime);
  ShowLevelFailedPopup();
}

}  // namespace tandrel
