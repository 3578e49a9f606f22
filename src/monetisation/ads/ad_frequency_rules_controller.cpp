/*
 * Keeps the two counts that pace interstitials and answers whether one is due. The clock starts
 * once the remote configuration has filled in the limits, while levels are counted from outside. A
 * question first goes through the rules for a veto and then needs one of the two counts to have
 * reached its limit. After an ad both counts go back to zero, but the limits stay.
 */
#include "monetisation/ads/ad_frequency_rules_controller.h"

#include "engine/core/log.h"
#include "services/firebase_manager.h"

namespace tandrel {

// With a limit of 60 seconds and 3 levels, 61 seconds or a third level is enough, whichever comes
// first. The no-ads rule's `Show` is not consulted below, since not having bought no-ads is no
// reason for an ad.
bool AdFrequencyRulesController::ShowAd() const {
  for (const AdRuleInterface* rule : adRules) {
    if (rule->ShowAd() == ShowDecision::DoNotShow) return false;
  }
  return timeCounter.ShowAd() == ShowDecision::Show || playedLevels.ShowAd() == ShowDecision::Show;
}

void AdFrequencyRulesController::Reset() {
  for (AdRuleInterface* rule : adRules) rule->ClearRule();
}

void AdFrequencyRulesController::Start() {
  Spawn(ReadLimitsAndTick());
}

// The limits are copied once per run. Time spent waiting for the configuration is not counted as
// ad-free time.
Task<> AdFrequencyRulesController::ReadLimitsAndTick() {
  co_await FirebaseManager::RemoteConfigReady();
  const AdsConfig& config = FirebaseManager::Instance()->RemoteConfig().adsConfig;
  timeCounter.adFreeTimeLimitInSeconds = config.adsFreeTime;
  playedLevels.requiredPassedLevels = config.maxGameCountBetweenIS;
  levelCompletion.levelLimit = config.gameCountForFirstIS;
  Log::Info("AdFreeTimeRuleCounter is created with limit: {}", config.adsFreeTime);
  Log::Info("PlayedLevelsAfterStartRule is created with limit : {}", config.maxGameCountBetweenIS);
  Log::Info("Level completion ad rule started with limit: {}", config.gameCountForFirstIS);

  while (true) {
    co_await Delay(1s);
    ++timeCounter.adFreeTime;
  }
}

}  // namespace tandrel
