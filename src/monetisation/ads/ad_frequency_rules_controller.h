#pragma once

#include <array>

#include "foundation/singleton.h"
#include "monetisation/ads/ad_rules.h"

namespace tandrel {

// Paces the interstitials: one is due when enough time has passed or enough levels were played since the last
// ad, and no rule objects. Nothing is stored, so each run counts from zero.
class AdFrequencyRulesController
    : public StaticInstance<AdFrequencyRulesController, Registration::FirstWinsPersistent> {
 public:
  bool ShowAd() const;
  void Reset();
  void CountOpportunity() { ++playedLevels.passedLevels; }

  // In seconds of game time.
  int AdFreeTime() const { return timeCounter.adFreeTime; }
  int GetPlayedGameCount() const { return playedLevels.passedLevels; }

 private:
  void Start() override;
  Task<> ReadLimitsAndTick();

  AdFreeTimeRuleInterfaceCounter timeCounter;
  PlayedLevelsAfterStartRuleInterface playedLevels;
  LevelCompletionAdRuleInterface levelCompletion;
  AdRuleNoAdsPurchase noAdsPurchase;
  const std::array<AdRuleInterface*, 4> adRules{&timeCounter, &playedLevels, &levelCompletion,
                                                &noAdsPurchase};
};

}  // namespace tandrel
