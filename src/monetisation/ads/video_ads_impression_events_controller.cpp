/*
 * Listens to the static events of `AdsManager` and passes them on to analytics and to the
 * marketing score. An impression goes out as two events, one for its ad format and one common to
 * all formats. Interstitial, app-open and banner impressions score at once, while a rewarded ad
 * scores with its reward.
 */
#include "monetisation/ads/video_ads_impression_events_controller.h"

#include "monetisation/ads/ads_manager.h"
#include "services/analytics/monetisation_events.h"
#include "services/firebase_manager.h"
#include "services/marketing_events_helper.h"

namespace tandrel {
namespace {

// Both events are built from the same `AdInfo`, so the common one matches the one for the format.
void SendImpression(const AnalyticsEvent& formatEvent, const AdInfo& ad) {
  FirebaseManager::SendEvent(formatEvent);
  FirebaseManager::SendEvent(AdImpressionAnalyticsEvent{ad});
}

void SendInterstitialImpressionEvent(InterstitialTrigger trigger, const AdInfo& ad) {
  SendImpression(InterstitialImpressionAnalyticsEvent{trigger, ad}, ad);
  MarketingEventsHelper::AddScore(MarketingCounter::InterstitialImpression, 1);
}

// App-open ads have an analytics event of their own but share the interstitials' counter: one of
// each adds 2 to it.
void SendAppOpenImpressionEvent(AppOpenTrigger trigger, const AdInfo& ad) {
  SendImpression(AppOpenImpressionAnalyticsEvent{trigger, ad}, ad);
  MarketingEventsHelper::AddScore(MarketingCounter::InterstitialImpression, 1);
}

void SendBannerImpressionEvent(const AdInfo& ad) {
  SendImpression(BannerImpressionAnalyticsEvent{ad}, ad);
  MarketingEventsHelper::AddScore(MarketingCounter::BannerImpression, 1);
}

// A rewarded ad scores only once it has been watched.
void SendRewardedImpressionEvent(RewardedTrigger trigger, const AdInfo& ad) {
  SendImpression(RewardedImpressionAnalyticsEvent{trigger, ad}, ad);
}

// Sends no common impression event, since that went out with the impression itself and would be
// counted twice.
void SendRewardedRewardGrantedEvent(RewardedTrigger trigger, const AdInfo& ad) {
  FirebaseManager::SendEvent(RewardedRewardGrantedAnalyticsEvent{trigger, ad});
  MarketingEventsHelper::AddScore(MarketingCounter::RewardedImpression, 1);
}

}  // namespace

// The events are static, so subscribing does not need an `AdsManager` instance to exist yet.
void VideoAdsImpressionEventsController::Awake() {
  AdsManager::InterstitialImpression.Subscribe(*this, SendInterstitialImpressionEvent);
  AdsManager::AppOpenImpression.Subscribe(*this, SendAppOpenImpressionEvent);
  AdsManager::BannerImpression.Subscribe(*this, SendBannerImpressionEvent);
  AdsManager::RewardedImpression.Subscribe(*this, SendRewardedImpressionEvent);
  AdsManager::RewardedRewardGranted.Subscribe(*this, SendRewardedRewardGrantedEvent);
}

}  // namespace tandrel
