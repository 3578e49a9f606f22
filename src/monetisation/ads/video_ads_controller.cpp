/*
 * Decides whether an ad may interrupt and, if so, sets it going. A flow asks at its interstitial
 * point; a yes needs the pacing rules, no other ad under way and a loaded ad. The shared flags are
 * then set before `AdsManager` is called, and the flow is entered again later with its question
 * already answered. A return to the game takes a separate path, on which a popup announces the ad
 * first.
 */
#include "monetisation/ads/video_ads_controller.h"

#include "engine/core/enum_name.h"
#include "engine/core/log.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "monetisation/ads/ad_break_popup.h"
#include "monetisation/ads/ad_frequency_rules_controller.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/shop/shop_manager.h"
#include "services/analytics/monetisation_events.h"
#include "services/firebase_manager.h"
#include "ui/popups/booster_purchase_popup.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

constexpr Seconds kAdBreakTime = 1.5s;

// Keeps app-open ads away while the player is looking at something to buy.
bool IsShopOrBoosterOfferOpen() {
  const UIManager& ui = *ReferenceHolder::UIManager;
  return ShopManager::Instance()->IsShopPopupActive() || ui.GetPopup<HintPurchasedPopup>()->IsVisible() ||
         ui.GetPopup<ShufflePurchasedPopup>()->IsVisible();
}

// `isComingFromAds` lets the interrupted flow through when it is entered again, and
// `isAdDisplaying` keeps interstitials from starting until the ad is over.
void MarkInterruption() {
  AdsManager::isComingFromAds = true;
  AdsManager::isAdDisplaying = true;
}

}  // namespace

bool VideoAdsController::InterruptsFlow(InterstitialTrigger trigger) {
  // Reads and clears the flag in one step, so it lets a single question through. A flow entered
  // again returns here and is not counted as a second opportunity.
  if (std::exchange(*AdsManager::isComingFromAds, false)) return false;
  return Instance()->IsInterstitialAllowed(trigger, trigger == InterstitialTrigger::level_win);
}

bool VideoAdsController::IsInterstitialAllowed(InterstitialTrigger trigger, bool wonLevel) {
  AdFrequencyRulesController& rules = *AdFrequencyRulesController::Instance();
  AdsManager& ads = *AdsManager::Instance();
  // Counted before the rules are asked, so this opportunity is included: with 3 required, the
  // third one is due. If no ad is ready the counts are kept, and the next opportunity is due as
  // well.
  rules.CountOpportunity();
  // A flow that was already running can arrive here during an ad break.
  const bool isAllowed = rules.ShowAd() && !*AdsManager::isAdDisplaying;
  const bool isReady = ads.IsInterstitialReady();
  if (isAllowed && isReady) {
    // Must come before the ad is requested. `AdsManager` clears these flags in its callbacks, and
    // setting them afterwards could undo that.
    MarkInterruption();
    ads.ShowInterstitial(trigger);
  } else if (isAllowed) {
    Log::Info("trying to show interstitial, it is NOT loaded..");
  }

  Log::Info(
      "Interstitial trigger: {}, interstitial allowed: {:d}, ads free time: {}, game count: {} - time: "
      "{:.2f}",
      NameOf(trigger), isAllowed, rules.AdFreeTime(), rules.GetPlayedGameCount(), Time::Now().count());
  // At a win the stored level has already moved on.
  const int level = PersistenceManager::PlayerLevel.Get() - (wonLevel ? 1 : 0);
  FirebaseManager::SendEvent(InterstitialPermissionAnalyticsEvent{
      level, rules.AdFreeTime(), rules.GetPlayedGameCount(), isReady, isAllowed});
  return isAllowed && isReady;
}

bool VideoAdsController::IsAppOpenAllowed(double focusOutTime) {
  const AdsConfig& config = FirebaseManager::Instance()->RemoteConfig().adsConfig;
  // With app-open ads turned off the question ends here, with no log line and no analytics event.
  if (!config.IsAppOpenActive()) return false;

  AdsManager& ads = *AdsManager::Instance();
  // Read once, so that the decision, the log and the event agree on the same number.
  const int adFreeTime = AdFrequencyRulesController::Instance()->AdFreeTime();
  const bool isAllowed = IsAppOpenDue(config, focusOutTime, adFreeTime) && !IsShopOrBoosterOfferOpen();
  const bool isReady = ads.IsAppOpenReady();
  if (isAllowed && isReady) {
    MarkInterruption();
    // The break ends with the scene that holds its popup.
    ads.Spawn(ShowAppOpenFlow());
  } else if (isAllowed) {
    Log::Info("trying to show Appopen, it is NOT loaded..");
  }

  Log::Info("Appopen trigger: , appopen allowed: {:d}, ads free time: {}, focus out time: {}", isAllowed,
            adFreeTime, focusOutTime);
  FirebaseManager::SendEvent(AppopenPermissionAnalyticsEvent{adFreeTime, focusOutTime, isReady, isAllowed});
  return isAllowed && isReady;
}

// `isAdDisplaying` is already set, so no interstitial can start during the 1.5 seconds in which
// the popup announces the ad. `AdsManager` closes the popup when the ad is displayed or has
// failed.
Task<> VideoAdsController::ShowAppOpenFlow() {
  co_await ReferenceHolder::UIManager->ShowBandPopup<AdBreakPopup>();
  co_await Delay(kAdBreakTime);
  AdsManager::Instance()->ShowAppOpen();
}

}  // namespace tandrel
