/*
 * Tables of cases fix when an interstitial and an app-open ad are due. Both depend on the player's
 * level and the no-ads setting, which each row writes to the settings before asking. The
 * interstitial test runs the live controller through simulated time; the app-open test calls a
 * plain function with its own config.
 */
#include "monetisation/ads/ad_frequency_rules_controller.h"
#include "services/remote_config.h"
#include "support/services_test.h"

namespace tandrel {
namespace {

using AdPacing = ServicesTest;

TEST_F(AdPacing, AnInterstitialNeedsTimeOrLevelsAndNoVeto) {
  // Three opportunities or more than 60 seconds are enough, but level 2 or a no-ads value of 1
  // forbids the ad either way.
  const struct {
    int seconds, opportunities, level, noAds;
    bool isDue;
  } cases[] = {
      {0, 2, 3, 0, false}, {0, 3, 3, 0, true},   {60, 1, 3, 0, false},
      {61, 1, 3, 0, true}, {61, 3, 2, 0, false}, {61, 3, 3, 1, false},
  };
  StartServices();
  AdFrequencyRulesController& rules = *AdFrequencyRulesController::Instance();
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    settings.SetInt("PlayerLevel", row.level);
    settings.SetInt("tq_noads_4", row.noAds);
    // Clears the time and the opportunities of the row before, which would otherwise count towards
    // this one.
    rules.Reset();
    RunFor(Seconds(row.seconds));
    for (int i = 0; i < row.opportunities; ++i) rules.CountOpportunity();
    EXPECT_EQ(rules.ShowAd(), row.isDue);
  }
}

TEST_F(AdPacing, AnAppOpenAdNeedsARealAbsenceAndEnoughTimeWithoutAds) {
  // The absence counts as time without ads: 30 + 31 passes the 60 seconds, while 60.9 + 0 does
  // not. It must also exceed the delay, and a delay of 0 acts as 1. A clock set back gives -500,
  // which no ad-free time makes up for.
  const struct {
    double away;
    int adFree, delay, level, noAds;
    bool isDue;
  } cases[] = {
      {61, 0, 1, 3, 0, true},   {60.9, 0, 1, 3, 0, false}, {30, 31, 1, 3, 0, true},
      {1, 99, 0, 3, 0, false},  {1.1, 99, 0, 3, 0, true},  {10, 99, 10, 3, 0, false},
      {99, 99, 1, 2, 0, false}, {99, 99, 1, 3, 1, false},  {-500, 999, 1, 3, 0, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    settings.SetInt("PlayerLevel", row.level);
    settings.SetInt("tq_noads_4", row.noAds);
    const AdsConfig config{.adsFreeTime = 60, .gameCountForFirstIS = 2, .focusOutDelayAO = row.delay};
    EXPECT_EQ(IsAppOpenDue(config, row.away, row.adFree), row.isDue);
  }
}

}  // namespace
}  // namespace tandrel
