#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/task/future.h"
#include "platform/ads/ad_info.h"

namespace tandrel {

// The places where the game shows ads. All but the banner cover the screen.
enum class AdUnit { Rewarded, Interstitial, AppOpen, Banner };

// Finds ads and shows them above the game. The provider knows the account. No event is raised in the frame
// of the call that causes it.
class AdMediation {
 public:
  using AdEvent = Event<AdUnit, const AdInfo&>;

  virtual ~AdMediation() = default;

  virtual Future<> Initialize(const std::string& userId) = 0;
  // How attribution knows this service as a source of revenue.
  virtual std::string RevenueSource() const = 0;

  // Ends in `loaded` or `loadFailed`. The banner is loaded once, and from then on renews itself.
  virtual void Load(AdUnit unit) = 0;
  virtual bool IsReady(AdUnit unit) const = 0;
  // Uses the loaded full-screen ad up. Ends in `displayFailed`, or in `displayed` and later `hidden`.
  virtual void Show(AdUnit unit) = 0;

  // At the bottom centre of the safe area.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // In canvas units.
  virtual float BannerHeight() const = 0;

  virtual void ShowMediationDebugger() = 0;

  AdEvent loaded;
  AdEvent loadFailed;
  AdEvent displayed;
  AdEvent displayFailed;
  AdEvent revenuePaid;
  AdEvent rewardReceived;
  AdEvent hidden;
};

}  // namespace tandrel
