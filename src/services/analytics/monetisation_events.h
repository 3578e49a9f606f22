/*
 * Builds the analytics events for ads, the shop and purchases. Each type is a constructor that
 * turns its arguments into an event name and a list of key and value pairs for the AnalyticsEvent
 * base, and adds no fields of its own. A caller makes one and hands it to
 * FirebaseManager::SendEvent, which reads the name and the parameters back through the base.
 */
#pragma once

#include "monetisation/triggers.h"
#include "platform/ads/ad_info.h"
#include "services/analytics/analytics_event.h"

// Ads and purchases.
namespace tandrel {

// The revenue goes out unconverted under "value", next to a fixed "USD", so ad.revenue has to be
// in dollars already. The other impression events call the same amount "revenue" and carry no
// currency.
struct AdImpressionAnalyticsEvent : AnalyticsEvent {
  explicit AdImpressionAnalyticsEvent(const AdInfo& ad)
      : AnalyticsEvent("ad_impression",
                       {{"ad_format", ad.adFormat}, {"value", ad.revenue}, {"currency", "USD"}}) {}
};

struct BannerImpressionAnalyticsEvent : AnalyticsEvent {
  explicit BannerImpressionAnalyticsEvent(const AdInfo& ad)
      : AnalyticsEvent("banner_impression", {{"creative_identifier", ad.creativeIdentifier},
                                             {"revenue", ad.revenue},
                                             {"network_name", ad.networkName}}) {}
};

// Common shape of the three full-screen impressions below. The trigger comes in as text, so each
// subtype first turns its own enum into a string with NameOf. A key added here reaches all three.
struct FullScreenImpressionAnalyticsEvent : AnalyticsEvent {
  FullScreenImpressionAnalyticsEvent(const std::string& name, const std::string& trigger, const AdInfo& ad)
      : AnalyticsEvent(name, {{"creative_identifier", ad.creativeIdentifier},
                              {"revenue", ad.revenue},
                              {"network_name", ad.networkName},
                              {"trigger", trigger}}) {}
};

// The enum type in the signature keeps a rewarded or app-open trigger from being passed by
// mistake, which the base's plain string could not do.
struct InterstitialImpressionAnalyticsEvent : FullScreenImpressionAnalyticsEvent {
  InterstitialImpressionAnalyticsEvent(InterstitialTrigger trigger, const AdInfo& ad)
      : FullScreenImpressionAnalyticsEvent("interstitial_impression", NameOf(trigger), ad) {}
};

struct RewardedImpressionAnalyticsEvent : FullScreenImpressionAnalyticsEvent {
  RewardedImpressionAnalyticsEvent(RewardedTrigger trigger, const AdInfo& ad)
      : FullScreenImpressionAnalyticsEvent("rewarded_impression", NameOf(trigger), ad) {}
};

struct AppOpenImpressionAnalyticsEvent : FullScreenImpressionAnalyticsEvent {
  AppOpenImpressionAnalyticsEvent(AppOpenTrigger trigger, const AdInfo& ad)
      : FullScreenImpressionAnalyticsEvent("app_open_impression", NameOf(trigger), ad) {}
};

// Carries the same four keys as the rewarded impression, but derives from AnalyticsEvent directly
// and passes the enum itself rather than NameOf(trigger).
struct RewardedRewardGrantedAnalyticsEvent : AnalyticsEvent {
  RewardedRewardGrantedAnalyticsEvent(RewardedTrigger trigger, const AdInfo& ad)
      : AnalyticsEvent("rewarded_reward_granted", {{"trigger", trigger},
                                                   {"creative_identifier", ad.creativeIdentifier},
                                                   {"revenue", ad.revenue},
                                                   {"network_name", ad.networkName}}) {}
};

// Readiness is a parameter, so requests made while no ad was ready can be told from the rest. The
// level travels as the base's separate third argument, not in the list of pairs.
struct RewardedRequestedAnalyticsEvent : AnalyticsEvent {
  RewardedRequestedAnalyticsEvent(int levelNo, int adsFreeTime, RewardedTrigger trigger, bool isReady)
      : AnalyticsEvent("rewarded_requested",
                       {{"ads_free_time", adsFreeTime}, {"trigger", trigger}, {"rewarded_ready", isReady}},
                       levelNo) {}
};

// Readiness and permission are separate flags, so an ad that was allowed but not ready can be told
// from one that was ready but not allowed.
struct InterstitialPermissionAnalyticsEvent : AnalyticsEvent {
  InterstitialPermissionAnalyticsEvent(int levelNo, int adsFreeTime, int gameCount, bool isReady,
                                       bool isAllowed)
      : AnalyticsEvent("interstitial_permission",
                       {{"ads_free_time", adsFreeTime},
                        {"game_count", gameCount},
                        {"interstitial_ready", isReady},
                        {"interstitial_allowed", isAllowed}},
                       levelNo) {}
};

// Unlike the interstitial's event, this one passes no level number to the base.
struct AppopenPermissionAnalyticsEvent : AnalyticsEvent {
  AppopenPermissionAnalyticsEvent(int adsFreeTime, double focusOutTime, bool isReady, bool isAllowed)
      : AnalyticsEvent("app_open_permission", {{"ads_free_time", adsFreeTime},
                                               {"focus_out_time", focusOutTime},
                                               {"app_open_ready", isReady},
                                               {"app_open_allowed", isAllowed}}) {}
};

struct ShopOpenAnalyticsEvent : AnalyticsEvent {
  explicit ShopOpenAnalyticsEvent(OpenShopButtonTrigger trigger)
      : AnalyticsEvent("shop_open", {{"trigger", trigger}}) {}
};

struct NoAdsTappedAnalyticsEvent : AnalyticsEvent {
  explicit NoAdsTappedAnalyticsEvent(const std::string& scene)
      : AnalyticsEvent("no_ads_tapped", {{"scene", scene}}) {}
};

struct InAppPurchaseSuccessAnalyticsEvent : AnalyticsEvent {
  InAppPurchaseSuccessAnalyticsEvent(const std::string& productId, const std::string& productName,
                                     const std::string& trigger)
      : AnalyticsEvent("purchase_success",
                       {{"product_id", productId}, {"product_name", productName}, {"trigger", trigger}}) {}
};

// Shares "product_id" and "product_name" with the success event, so both outcomes can be matched
// by product. The reason takes the place of the trigger.
struct InAppPurchaseFailedAnalyticsEvent : AnalyticsEvent {
  InAppPurchaseFailedAnalyticsEvent(const std::string& productId, const std::string& productName,
                                    const std::string& failReason)
      : AnalyticsEvent(
            "purchase_fail",
            {{"product_id", productId}, {"product_name", productName}, {"fail_reason", failReason}}) {}
};

}  // namespace tandrel
