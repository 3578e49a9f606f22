#pragma once

#include <string>

namespace tandrel {

// The game's account with the ad service.
struct AdAccount {
  std::string sdkKey;
  std::string rewardedUnitId;
  std::string interstitialUnitId;
  std::string appOpenUnitId;
  std::string bannerUnitId;
};

}  // namespace tandrel
