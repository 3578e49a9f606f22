#pragma once

namespace tandrel {

enum class MarketingCounter {
  // In minutes.
  SessionTimeSpent,
  RewardedImpression,
  InterstitialImpression,
  BannerImpression,
  LevelStart,
  InAppPurchase,
};

// Folds the stored counters of valuable activity into one engagement score, and reports it to analytics and
// attribution at 100, at 300 and at every multiple of 300.
namespace MarketingEventsHelper {

void Initialize();
// Dropped before `Initialize`.
void AddScore(MarketingCounter counter, float value);

}  // namespace MarketingEventsHelper
}  // namespace tandrel
