#pragma once

#include "foundation/singleton.h"
#include "monetisation/triggers.h"

namespace tandrel {

// The gate that an ad must pass before it interrupts the player. It reports every decision to analytics.
class VideoAdsController : public StaticInstance<VideoAdsController, Registration::FirstWinsPersistent> {
 public:
  // For the point in a flow where an interstitial may come. On true the flow must end there: `AdsManager`
  // starts it again once the ad is displayed or has failed, and that time the answer is false.
  static bool InterruptsFlow(InterstitialTrigger trigger);

  // Each tells whether an ad is now on its way.
  bool IsInterstitialAllowed(InterstitialTrigger trigger, bool wonLevel);
  // `focusOutTime` is the seconds for which the player was away.
  bool IsAppOpenAllowed(double focusOutTime);

 private:
  static Task<> ShowAppOpenFlow();
};

}  // namespace tandrel
