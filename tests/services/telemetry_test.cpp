/*
 * Triggers each kind of telemetry through its public calls or through frames, then reads the
 * recorded events back from the analytics and attribution files. Counters and scores live in the
 * settings between calls, so the order of calls decides what is sent.
 */
#include "platform/attribution/file_attribution.h"
#include "scenes/common_managers.h"
#include "services/adjust_manager.h"
#include "services/fps_controller.h"
#include "services/loading_time_helper.h"
#include "services/marketing_events_helper.h"
#include "support/services_test.h"

namespace tandrel {
namespace {

using MarketingEventsHelper::AddScore;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using TelemetryTest = ServicesTest;

// The purchase before `Initialize` is not counted, which is why the last check finds 1 and not 2.
TEST_F(TelemetryTest, AFirstPurchasePassesAllThreeThresholds) {
  AddScore(MarketingCounter::InAppPurchase, 1);
  EXPECT_FALSE(settings.HasKey("InAppPurchaseMarketing"));

  MarketingEventsHelper::Initialize();
  AddScore(MarketingCounter::InAppPurchase, 1);
  const auto all = ElementsAre("Top15InitialScore100", "Top15InitialScore300", "Top15Score300");
  EXPECT_THAT(RecordNames("analytics.jsonl"), all);
  EXPECT_THAT(RecordNames("attribution.jsonl"), all);
  EXPECT_EQ(Events("Top15Score300").at(0)["iap"], 1);
}

// The counts fit a start worth 3.125, for example: 32 starts make 100, 96 make 300 and 192 make
// 600. The 96th sends two events, hence four names for three reports.
TEST_F(TelemetryTest, TheScoreIsReportedAt100AndAtEachMultipleOf300) {
  MarketingEventsHelper::Initialize();
  std::vector<int> reportedAt;
  for (int starts = 1; starts <= 200; ++starts) {
    const float before = settings.GetFloat("LastEventScoreMarketing");
    AddScore(MarketingCounter::LevelStart, 1);
    // The stored score moves only when something is reported, so a change marks the start that did
    // it.
    if (settings.GetFloat("LastEventScoreMarketing") != before) reportedAt.push_back(starts);
  }
  EXPECT_THAT(reportedAt, ElementsAre(32, 96, 192));
  EXPECT_THAT(RecordNames("analytics.jsonl"),
              ElementsAre("Top15InitialScore100", "Top15InitialScore300", "Top15Score300", "Top15Score300"));
}

TEST_F(TelemetryTest, APurchaseCarriesItsTokenAndRevenue) {
  Install<FileAttribution>(platform.attribution, dataFolder.Path(),
                           AttributionTokens{"app", {{"InApp", "abc123"}}});
  AdjustManager::SendAdjustInAppEvent(4.99, "EUR");
  // Compared as text, so the order of the fields counts too.
  EXPECT_EQ(Records("attribution.jsonl").at(0).dump(),
            R"({"name":"InApp","token":"abc123","revenue":4.99,"currency":"EUR","params":{}})");
}

// A duration of zero counts as known. The event goes out with the fourth value, and the later 5s
// neither changes nor repeats it.
TEST_F(TelemetryTest, TheLoadingTimeIsSentOnceWhenAllFourStepsAreKnown) {
  AddManager<LoadingTimeHelper>(Root());
  LoadingTimeHelper::SetMaxDuration(4s);
  LoadingTimeHelper::SetLoadingDuration(1s);
  LoadingTimeHelper::SetAdjustDuration(0s);
  EXPECT_THAT(Events("loading_time"), IsEmpty());
  LoadingTimeHelper::SetFirebaseDuration(2s);
  LoadingTimeHelper::SetMaxDuration(5s);

  ASSERT_THAT(Events("loading_time"), SizeIs(1));
  EXPECT_THAT(Events("loading_time")[0].dump(),
              testing::EndsWith(R"("loading":1.0,"init_fire":2.0,"init_adj":0.0,"init_max":4.0})"));
}

TEST_F(TelemetryTest, TheFrameRateIsReportedEveryTwoMinutes) {
  AddManager<FPSController>(Root());
  const auto runFrame = [&](Seconds frameTime) {
    engine.BeginFrame(frameTime, {});
    engine.RunFrame();
  };
  // The zero frame is left out. The others run at 45, 30, 60 and about 0.008 frames a second:
  // their mean is 33.75 and their median (30 + 45) / 2 = 37.5. Exactly 45 or 30 does not count as
  // under.
  for (const Seconds frameTime : {0.0s, 1.0s / 45, 1.0s / 30, 1.0s / 60, 120.0s}) runFrame(frameTime);
  // One second short of a second report.
  runFrame(119s);

  ASSERT_THAT(Events("fps"), SizeIs(1));
  const auto report = Events("fps")[0];
  EXPECT_NEAR(report["avg"].get<double>(), 33.75, 0.01);
  EXPECT_EQ(report["median"], 37.5);
  EXPECT_EQ(report["under_45"], 2);
  EXPECT_EQ(report["under_30"], 1);
}

}  // namespace
}  // namespace tandrel
