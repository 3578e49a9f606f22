#pragma once

#include <map>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "foundation/event_system_controller.h"
#include "foundation/singleton.h"
#include "monetisation/triggers.h"
#include "puzzle/level/level_hold.h"

namespace tandrel {

enum class AdUnit;
struct AdInfo;

// The game's one way to the ad service. It keeps an ad of each kind loaded, hands out rewards, and takes up
// the flow that an interstitial interrupted. `VideoAdsController` decides when an ad may interrupt.
class AdsManager : public Singleton<AdsManager> {
 public:
  static constexpr int kRewardedSeconds = 30;

  // The rewards, by `RewardedTrigger`. They come while the ad is still on screen.
  static inline Event<> HeartRewardedWatched;
  static inline Event<> CoinRewardedWatched;
  static inline Event<int> DailyChallengesRewardedWatched;
  static inline Event<> StarRewardedWatched;

  static inline Event<InterstitialTrigger, const AdInfo&> InterstitialImpression;
  static inline Event<InterstitialTrigger, const AdInfo&> InterstitialDisplayedFailed;
  static inline Event<RewardedTrigger, const AdInfo&> RewardedImpression;
  static inline Event<RewardedTrigger, const AdInfo&> RewardedDisplayed;
  static inline Event<RewardedTrigger, const AdInfo&> RewardedDisplayFailed;
  static inline Event<RewardedTrigger, const AdInfo&> RewardedRewardGranted;
  static inline Event<AppOpenTrigger, const AdInfo&> AppOpenImpression;
  static inline Event<AppOpenTrigger, const AdInfo&> AppOpenDisplayed;
  static inline Event<AppOpenTrigger, const AdInfo&> AppOpenDisplayedFailed;
  static inline Event<const AdInfo&> BannerImpression;

  // Set when an ad interrupts a flow. Entered again, the flow skips its ad question and clears this.
  static inline PerRun<bool> isComingFromAds;
  // From the decision to show a full-screen ad until it is gone.
  static inline PerRun<bool> isAdDisplaying;

  // Shows a rewarded ad, or tells the player why there is none.
  void RequestRewarded(RewardedTrigger trigger);

  bool IsRewardedReady() const;
  bool IsInterstitialReady() const;
  bool IsAppOpenReady() const;
  void ShowInterstitial(InterstitialTrigger trigger);
  void ShowAppOpen();

  // False once no-ads is owned, and where the remote configuration turns the banner off.
  static bool IsBannerAllowed();
  // In canvas units.
  static float BannerHeight();
  // With the strip behind it. Does nothing unless the banner is allowed.
  void ShowBanner();
  void HideBanner();
  void HideBannerWithoutBg();

 private:
  void Start() override;
  void OnDestroy() override;

  Task<> InitializeService();
  Task<> LoadWhenConfigured();
  void LoadAllAds();
  void Show(AdUnit unit);

  void OnLoaded(AdUnit unit, const AdInfo& ad);
  void OnLoadFailed(AdUnit unit, const AdInfo& ad);
  void OnDisplayed(AdUnit unit, const AdInfo& ad);
  void OnDisplayFailed(AdUnit unit, const AdInfo& ad);
  void OnRevenuePaid(AdUnit unit, const AdInfo& ad);
  void OnRewardReceived(AdUnit unit, const AdInfo& ad);
  void OnHidden(AdUnit unit, const AdInfo& ad);

  // The load failures in a row.
  std::map<AdUnit, int> retryAttempts;
  RewardedTrigger rewardedTrigger{};
  InterstitialTrigger interstitialTrigger{};
  // A service may take its time to put the ad up, and what asked for it must still be there afterwards.
  std::optional<InputBlock> untilDisplayed;
  // A level can start or resume beneath the ad, under a finger that was down before it.
  std::optional<LevelHold> untilHidden;
};

}  // namespace tandrel
