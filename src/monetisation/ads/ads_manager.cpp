/*
 * Drives the ad service through its callbacks. A request stores its trigger, blocks input, holds
 * the level and asks the service to show the ad; the callbacks carry only the unit, so the stored
 * trigger tells them what to reward, report or resume. An interrupted flow goes on as soon as the
 * ad is displayed or has failed, not when it closes. Loading starts over after each display,
 * failure to display and reward, and after failed loads with growing waits. The pacing rules
 * restart once an ad has been seen.
 */
#include "monetisation/ads/ads_manager.h"

#include <algorithm>

#include "engine/core/enum_name.h"
#include "engine/core/log.h"
#include "foundation/internet_manager.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "monetisation/ads/ad_break_popup.h"
#include "monetisation/ads/ad_frequency_rules_controller.h"
#include "platform/ads/ad_mediation.h"
#include "platform/attribution/attribution.h"
#include "platform/platform.h"
#include "puzzle/level/game_manager.h"
#include "services/analytics/monetisation_events.h"
#include "services/firebase_manager.h"
#include "services/loading_time_helper.h"
#include "ui/home/home_screen_controller.h"
#include "ui/level/game_play_screen.h"
#include "ui/popups/out_of_lives_popup.h"
#include "ui/ui_enums.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

constexpr const char* kUserId = "USER_ID";
// The wait after a failed load doubles this many times, from 2 seconds to 64.
constexpr int kMostDoublings = 6;
constexpr float kToastFontSize = 40;

AdMediation& Service() {
  return *Platform::Current().ads;
}

AdFrequencyRulesController& Rules() {
  return *AdFrequencyRulesController::Instance();
}

const AdsConfig& Config() {
  return FirebaseManager::Instance()->RemoteConfig().adsConfig;
}

// The app-open ad last, and only where the remote configuration wants it.
void LoadFullScreenAds(AdUnit first, AdUnit second) {
  Service().Load(first);
  Service().Load(second);
  if (Config().IsAppOpenActive()) Service().Load(AdUnit::AppOpen);
}

// Local time, stored as text.
void StoreAdClosedTime() {
  PersistenceManager::LastAdClosedTime.Set(DateTime::Now().ToString());
}

void ExplainMissingAd(RewardedTrigger trigger) {
  if (InternetManager::Instance()->IsConnectedToInternet()) {
    Ui().SpawnFloatingText({0, 0}, "No ads yet,\nCome back soon!", kToastFontSize);
    Log::Info("Unable to show {} rewarded ad with reason: No ads to show", NameOf(trigger));
  } else {
    Ui().SpawnFloatingText({0, 0}, "Connect to internet!", kToastFontSize);
    Log::Info("Unable to show {} ad with reason: No internet connection!", NameOf(trigger));
  }
}

// Raises the event for the trigger; whoever subscribed to it pays out. Only the daily challenge's
// event carries an amount, the 30 seconds.
void GrantReward(RewardedTrigger trigger) {
  switch (trigger) {
    case RewardedTrigger::heart:
      return AdsManager::HeartRewardedWatched();
    case RewardedTrigger::coin_requested:
      return AdsManager::CoinRewardedWatched();
    case RewardedTrigger::time:
      return AdsManager::DailyChallengesRewardedWatched(AdsManager::kRewardedSeconds);
    case RewardedTrigger::starHunt:
      return AdsManager::StarRewardedWatched();
  }
}

// None of the flows asks for an ad again.
void ReEnterFlow(InterstitialTrigger trigger) {
  // Set again because another flow may have used the flag up between the request and this
  // callback.
  AdsManager::isComingFromAds = true;
  switch (trigger) {
    case InterstitialTrigger::level_quit:
      // It looks at the flag after its wait, and clears it then.
      HomeScreenController::Instance()->GamePanelToHome(BackToHomeTrigger::back, true);
      return;
    case InterstitialTrigger::level_fail:
      Ui().GetPopup<OutOfLivesPopup>()->OnClickCloseButton();
      break;
    case InterstitialTrigger::level_win:
      ReferenceHolder::GameManager->WonLevel();
      break;
    case InterstitialTrigger::daily_level_start:
      HomeScreenController::Instance()->HomePanelToDailyChallengesGamePlay();
      break;
  }
  // Cleared even if the flow did not look at it, or a later flow would skip its ad question.
  AdsManager::isComingFromAds = false;
}

// Runs both when the app-open ad is up and when it failed, so the popup goes either way.
void EndAdBreak() {
  AdsManager::isComingFromAds = false;
  Ui().GetPopup<AdBreakPopup>()->OnClickCloseButton();
}

}  // namespace

// The handlers are in place before anything is initialized or loaded, so that no answer is missed.
// The banner's load does not wait for the remote configuration, which is asked only when the
// banner is to be shown.
void AdsManager::Start() {
  AdMediation& service = Service();
  service.loaded.Subscribe(*this, &AdsManager::OnLoaded);
  service.loadFailed.Subscribe(*this, &AdsManager::OnLoadFailed);
  service.displayed.Subscribe(*this, &AdsManager::OnDisplayed);
  service.displayFailed.Subscribe(*this, &AdsManager::OnDisplayFailed);
  service.revenuePaid.Subscribe(*this, &AdsManager::OnRevenuePaid);
  service.rewardReceived.Subscribe(*this, &AdsManager::OnRewardReceived);
  service.hidden.Subscribe(*this, &AdsManager::OnHidden);

  Spawn(InitializeService());
  service.Load(AdUnit::Banner);
  Spawn(LoadWhenConfigured());
}

// The service outlives the scene, and nobody would be left to take the banner down.
void AdsManager::OnDestroy() {
  HideBannerWithoutBg();
}

Task<> AdsManager::InitializeService() {
  const DateTime startTime = DateTime::UtcNow();
  co_await Service().Initialize(kUserId);
  // Measured in UTC, so a change of time zone or daylight saving during the wait does not distort
  // it.
  LoadingTimeHelper::SetMaxDuration(DateTime::UtcNow() - startTime);
}

// Choosing whether to load the app-open ad needs the remote configuration. The reconnect handler
// makes the same choice, so it too is subscribed only after the wait.
Task<> AdsManager::LoadWhenConfigured() {
  co_await FirebaseManager::RemoteConfigReady();
  LoadFullScreenAds(AdUnit::Rewarded, AdUnit::Interstitial);
  // The start of the run stands in as the closing time until an ad has closed.
  StoreAdClosedTime();
  InternetManager::InternetIsBack.Subscribe(*this, &AdsManager::LoadAllAds);
}

// The interstitial first, unlike at the start.
void AdsManager::LoadAllAds() {
  LoadFullScreenAds(AdUnit::Interstitial, AdUnit::Rewarded);
}

// The trigger and the flag are set before the ad is requested, because the callbacks read the one
// and clear the other. The analytics event goes out with or without an ad, and reports the
// readiness found before the request.
void AdsManager::RequestRewarded(RewardedTrigger trigger) {
  const bool isReady = IsRewardedReady();
  if (isReady) {
    rewardedTrigger = trigger;
    isAdDisplaying = true;
    Show(AdUnit::Rewarded);
  } else {
    ExplainMissingAd(trigger);
  }
  FirebaseManager::SendEvent(RewardedRequestedAnalyticsEvent{PersistenceManager::PlayerLevel.Get(),
                                                             Rules().AdFreeTime(), trigger, isReady});
}

bool AdsManager::IsRewardedReady() const {
  return Service().IsReady(AdUnit::Rewarded);
}

bool AdsManager::IsInterstitialReady() const {
  return Service().IsReady(AdUnit::Interstitial);
}

bool AdsManager::IsAppOpenReady() const {
  return Service().IsReady(AdUnit::AppOpen);
}

// The caller must already have set `isComingFromAds` and `isAdDisplaying`; unlike
// `RequestRewarded`, this sets neither.
void AdsManager::ShowInterstitial(InterstitialTrigger trigger) {
  interstitialTrigger = trigger;
  Show(AdUnit::Interstitial);
}

void AdsManager::ShowAppOpen() {
  Show(AdUnit::AppOpen);
}

// Takes both holds before calling the service, so that its callbacks find them to release. The
// input block ends when the ad is displayed, the level hold when it is hidden, and a failure to
// display ends both. A hold left from an earlier ad is replaced, so there is at most one of each.
void AdsManager::Show(AdUnit unit) {
  untilDisplayed.emplace();
  untilHidden.emplace();
  Service().Show(unit);
}

bool AdsManager::IsBannerAllowed() {
  return PersistenceManager::IsNoAdsPurchased.Get() == 0 && Config().IsBannerActive();
}

float AdsManager::BannerHeight() {
  return Service().BannerHeight();
}

void AdsManager::ShowBanner() {
  if (!IsBannerAllowed()) return;
  Service().ShowBanner();
  Ui().BannerBackground().SetActive(true);
}

// Does not ask whether the banner is allowed, so it also takes down one that was shown before
// no-ads was bought.
void AdsManager::HideBanner() {
  HideBannerWithoutBg();
  Ui().BannerBackground().SetActive(false);
}

void AdsManager::HideBannerWithoutBg() {
  Service().HideBanner();
}

void AdsManager::OnLoaded(AdUnit unit, const AdInfo& /*ad*/) {
  // A success ends the row of failures, so the next failure waits 2 seconds again.
  retryAttempts[unit] = 0;
  if (unit == AdUnit::Banner && GamePlayScreen::Instance()) GamePlayScreen::Instance()->RefreshPositions();
}

void AdsManager::OnLoadFailed(AdUnit unit, const AdInfo& /*ad*/) {
  if (unit == AdUnit::Banner) return;
  // The count goes up before it is used: the first failure waits 1 << 1 = 2 seconds, the second 4,
  // the sixth 64, and later ones stay at 64. Units are counted separately, and a unit's first
  // failure finds its count at zero.
  const Seconds wait{1 << std::min(kMostDoublings, ++retryAttempts[unit])};
  DelayedCall(*this, wait, [unit] { Service().Load(unit); });
}

// Input is released first, since the flow resumed below may need it. The level hold stays until
// the ad is hidden. A rewarded ad leaves the pacing alone here; it restarts with the reward or
// when the ad is hidden.
void AdsManager::OnDisplayed(AdUnit unit, const AdInfo& ad) {
  untilDisplayed.reset();
  if (unit == AdUnit::Rewarded) {
    RewardedDisplayed(rewardedTrigger, ad);
  } else if (unit == AdUnit::AppOpen) {
    Rules().Reset();
    isComingFromAds = false;
    AppOpenDisplayed(AppOpenTrigger::app_open, ad);
    Log::Info("Displayed app open ad, network: {}", ad.networkName);
    EndAdBreak();
  } else {
    Rules().Reset();
    Log::Info("Displayed interstitial ad, network: {}", ad.networkName);
    ReEnterFlow(interstitialTrigger);
  }
  // The next ad loads while this one is still on screen.
  Service().Load(unit);
}

// The player has seen no ad, so the pacing goes on counting.
void AdsManager::OnDisplayFailed(AdUnit unit, const AdInfo& ad) {
  Log::Warning("The {} ad could not be displayed.", NameOf(unit));
  // Everything the request took is given back before the flow goes on, so the flow finds no ad
  // marked as displaying, no input block and no level hold.
  isAdDisplaying = false;
  untilDisplayed.reset();
  untilHidden.reset();
  if (unit == AdUnit::Rewarded) {
    RewardedDisplayFailed(rewardedTrigger, ad);
  } else if (unit == AdUnit::AppOpen) {
    AppOpenDisplayedFailed(AppOpenTrigger::app_open, ad);
    EndAdBreak();
  } else {
    InterstitialDisplayedFailed(interstitialTrigger, ad);
    ReEnterFlow(interstitialTrigger);
  }
  Service().Load(unit);
}

// Sends the impression to the event of its kind, with the trigger stored at the request. Revenue
// is passed to attribution for every kind, the banner included.
void AdsManager::OnRevenuePaid(AdUnit unit, const AdInfo& ad) {
  switch (unit) {
    case AdUnit::Rewarded:
      RewardedImpression(rewardedTrigger, ad);
      break;
    case AdUnit::Interstitial:
      InterstitialImpression(interstitialTrigger, ad);
      break;
    case AdUnit::AppOpen:
      AppOpenImpression(AppOpenTrigger::app_open, ad);
      break;
    case AdUnit::Banner:
      Log::Info("Displayed banner ad, network: {}", ad.networkName);
      BannerImpression(ad);
      break;
  }
  Platform::Current().attribution->TrackAdRevenue(Service().RevenueSource(), ad);
}

// The reward is granted before its analytics event is raised. The trigger is still the one from
// `RequestRewarded`.
void AdsManager::OnRewardReceived(AdUnit unit, const AdInfo& ad) {
  Log::Info("Displayed rewarded ad, network: {}", ad.networkName);
  Rules().Reset();
  GrantReward(rewardedTrigger);
  RewardedRewardGranted(rewardedTrigger, ad);
  Service().Load(unit);
}

void AdsManager::OnHidden(AdUnit /*unit*/, const AdInfo& /*ad*/) {
  StoreAdClosedTime();
  isAdDisplaying = false;
  untilHidden.reset();
  // A second reset after the one at display or reward, so that whatever was counted beneath the ad
  // is dropped and the pacing starts from its closing.
  Rules().Reset();
}

}  // namespace tandrel
