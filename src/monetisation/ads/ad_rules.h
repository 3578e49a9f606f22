#pragma once

namespace tandrel {

struct AdsConfig;

enum class ShowDecision { Show, DoNotShow, Undecided };

// One aspect of whether an interstitial may be shown.
class AdRuleInterface {
 public:
  virtual ~AdRuleInterface() = default;

  virtual ShowDecision ShowAd() const = 0;
  // Starts the rule's count again, after an ad.
  virtual void ClearRule() {}
};

struct AdFreeTimeRuleInterfaceCounter : AdRuleInterface {
  ShowDecision ShowAd() const override;
  void ClearRule() override { adFreeTime = 0; }

  int adFreeTimeLimitInSeconds = 0;
  int adFreeTime = 0;
};

struct PlayedLevelsAfterStartRuleInterface : AdRuleInterface {
  ShowDecision ShowAd() const override;
  void ClearRule() override { passedLevels = 0; }

  int requiredPassedLevels = 0;
  // Every point at which a flow asked for an interstitial counts.
  int passedLevels = 0;
};

// Spares the first levels.
struct LevelCompletionAdRuleInterface : AdRuleInterface {
  ShowDecision ShowAd() const override;

  int levelLimit = 0;
};

struct AdRuleNoAdsPurchase : AdRuleInterface {
  ShowDecision ShowAd() const override;
};

// Whether a player who comes back may be met by an app-open ad. Both times are seconds.
bool IsAppOpenDue(const AdsConfig& config, double timeAway, int adFreeTime);

}  // namespace tandrel
