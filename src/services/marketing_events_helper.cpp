/*
 * Keeps six stored counters, and after each change weighs and sums them anew into a score. The
 * score at the last report is stored too, and comparing the two decides which milestones have been
 * crossed. A milestone goes to both analytics and attribution.
 */
#include "services/marketing_events_helper.h"

#include <array>
#include <cmath>

#include "engine/core/per_run.h"
#include "foundation/stored_value.h"
#include "services/adjust_manager.h"
#include "services/analytics/app_events.h"
#include "services/firebase_manager.h"

namespace tandrel::MarketingEventsHelper {
namespace {

struct Counter {
  StoredFloat stored;
  float weight;
};

// In the order of `MarketingCounter`.
constexpr std::array<Counter, 6> kCounters{{
    {{"SessionTimeSpentMarketing"}, 1.84f},
    {{"RewardedImpressionMarketing"}, 14.29f},
    {{"InterstitialImpressionMarketing"}, 8.33f},
    {{"BannerImpressionMarketing"}, 0.48f},
    {{"LevelStartMarketing"}, 3.13f},
    {{"InAppPurchaseMarketing"}, 300},
}};
constexpr StoredFloat kLastEventScore{"LastEventScoreMarketing"};
constexpr float kFirstThreshold = 100;
constexpr float kStep = 300;

PerRun<bool> isInitialized;

const StoredFloat& Stored(MarketingCounter counter) {
  return kCounters.at(static_cast<std::size_t>(counter)).stored;
}

float CalculateScore() {
  float score = 0;
  for (const Counter& counter : kCounters) score += counter.weight * counter.stored.Get();
  return score;
}

void SendMarketingEvent(AdjustEventName milestone, float score) {
  using enum MarketingCounter;
  kLastEventScore.Set(score);
  FirebaseManager::SendEvent(MarketingScoreAnalyticsEvent(
      NameOf(milestone), score, Stored(SessionTimeSpent).Get(), Stored(RewardedImpression).Get(),
      Stored(InterstitialImpression).Get(), Stored(BannerImpression).Get(), Stored(LevelStart).Get(),
      Stored(InAppPurchase).Get()));
  AdjustManager::SendAdjustEvent(milestone);
}

}  // namespace

void Initialize() {
  isInitialized = true;
}

void AddScore(MarketingCounter counter, float value) {
  if (!*isInitialized) return;
  Stored(counter).Set(Stored(counter).Get() + value);

  const float score = CalculateScore();
  if (score <= 0) return;
  // Read once before the checks, because `SendMarketingEvent` overwrites the stored score and the
  // later checks need the old one. A rise from 0 to 300 in one call thus sends all three
  // milestones.
  const float last = kLastEventScore.Get();
  if (last < kFirstThreshold && score >= kFirstThreshold) {
    SendMarketingEvent(AdjustEventName::Top15InitialScore100, score);
  }
  if (last < kStep && score >= kStep) SendMarketingEvent(AdjustEventName::Top15InitialScore300, score);
  // Counts from the last multiple of 300 at or below `last`: from 310, a score of 595 gives 10 +
  // 285 = 295 and waits, while 600 gives 300 and reports. A jump over several multiples sends one
  // event.
  if (std::fmod(last, kStep) + score - last >= kStep)
    SendMarketingEvent(AdjustEventName::Top15Score300, score);
}

}  // namespace tandrel::MarketingEventsHelper
