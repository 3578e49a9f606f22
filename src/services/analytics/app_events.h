/*
 * Defines the events for consent, A/B tests, loading time, frame rate, notifications and marketing
 * scores. Each constructor maps its arguments to the keys that are sent and hands them to
 * `AnalyticsEvent`. An event that passes a level fixes the one in "player_info"; the others leave
 * it to the stored player level.
 */
#pragma once

#include "services/ab_tests/ab_test.h"
#include "services/analytics/analytics_event.h"

// How the app starts and runs.
namespace tandrel {

// The trailing 0 makes "player_info" report level 0 in place of the stored level.
struct GDPRConsentObtainedAnalyticsEvent : AnalyticsEvent {
  explicit GDPRConsentObtainedAnalyticsEvent(const std::string& result)
      : AnalyticsEvent("ump_consent", {{"result", result}}, 0) {}
};

// The group travels as its enumerator's name, as `Field` does for enums.
struct ABTestEnterAnalyticsEvent : AnalyticsEvent {
  ABTestEnterAnalyticsEvent(const std::string& testName, ABTestGroup group)
      : AnalyticsEvent("ab_test_enter", {{"ab_name", testName}, {"ab_group", group}}) {}
};

// In seconds.
struct LoadingTimeAnalyticsEvent : AnalyticsEvent {
  // All four arguments are doubles, so a swapped pair would compile and land under the wrong key.
  // `cloud` goes to "init_fire", `attribution` to "init_adj" and `ads` to "init_max".
  LoadingTimeAnalyticsEvent(double loading, double cloud, double attribution, double ads)
      : AnalyticsEvent(
            "loading_time",
            {{"loading", loading}, {"init_fire", cloud}, {"init_adj", attribution}, {"init_max", ads}}) {}
};

// `levelNo` has no key of its own here and shows only inside "player_info".
struct FPSAnalyticsEvent : AnalyticsEvent {
  FPSAnalyticsEvent(int levelNo, float average, float median, int under45, int under30)
      : AnalyticsEvent("fps",
                       {{"avg", average}, {"median", median}, {"under_45", under45}, {"under_30", under30}},
                       levelNo) {}
};

struct NotificationEnterAnalyticsEvent : AnalyticsEvent {
  explicit NotificationEnterAnalyticsEvent(const std::string& trigger)
      : AnalyticsEvent("notification_enter", {{"trigger", trigger}}) {}
};

// The caller supplies the event name, so different scores can share this one set of keys.
struct MarketingScoreAnalyticsEvent : AnalyticsEvent {
  MarketingScoreAnalyticsEvent(const std::string& name, float score, float minutes, float rewarded,
                               float interstitials, float banners, float levelStarts, float purchases)
      : AnalyticsEvent(name, {{"score", score},
                              {"tst", minutes},
                              {"rewarded_impression", rewarded},
                              {"interstitial_impression", interstitials},
                              {"banner_impression", banners},
                              {"level_start", levelStarts},
                              {"iap", purchases}}) {}
};

}  // namespace tandrel
