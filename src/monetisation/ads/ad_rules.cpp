/*
 * Holds the separate tests behind the pacing of ads. Interstitial rules each give one vote: the
 * two counters can only speak for an ad or abstain, and the level rule can only object or abstain.
 * App-open ads skip the votes and must pass one combined condition, which shares the no-ads and
 * first-levels tests.
 */
#include "monetisation/ads/ad_rules.h"

#include "foundation/persistence_manager.h"
#include "services/remote_config.h"

namespace tandrel {
namespace {

// In seconds. It holds whatever the remote configuration says.
constexpr double kShortestAbsence = 1;

}  // namespace

// Strictly more than the limit: at a limit of 60, 60 seconds still abstains and 61 votes for the
// ad.
ShowDecision AdFreeTimeRuleInterfaceCounter::ShowAd() const {
  return adFreeTime > adFreeTimeLimitInSeconds ? ShowDecision::Show : ShowDecision::Undecided;
}

ShowDecision PlayedLevelsAfterStartRuleInterface::ShowAd() const {
  return passedLevels >= requiredPassedLevels ? ShowDecision::Show : ShowDecision::Undecided;
}

// With a limit of 5, a stored level of 5 is still spared and 6 is the first that is not.
ShowDecision LevelCompletionAdRuleInterface::ShowAd() const {
  return PersistenceManager::PlayerLevel.Get() > levelLimit ? ShowDecision::Undecided
                                                            : ShowDecision::DoNotShow;
}

ShowDecision AdRuleNoAdsPurchase::ShowAd() const {
  return PersistenceManager::IsNoAdsPurchased.Get() != 0 ? ShowDecision::DoNotShow : ShowDecision::Show;
}

// Time away counts towards the ad-free time: with a total of 120, 70 seconds played and 50 away
// are just enough. The absence must also be longer than both minimums by itself, however long the
// player has gone without an ad.
bool IsAppOpenDue(const AdsConfig& config, double timeAway, int adFreeTime) {
  return timeAway + adFreeTime >= static_cast<double>(config.TotalAdsFreeTime()) &&
         timeAway > kShortestAbsence && timeAway > config.focusOutDelayAO &&
         PersistenceManager::IsNoAdsPurchased.Get() == 0 &&
         PersistenceManager::PlayerLevel.Get() > config.gameCountForFirstIS;
}

}  // namespace tandrel
