#pragma once

#include <string>

namespace tandrel {

// What the ad provider says about one ad.
struct AdInfo {
  std::string adUnitId;
  std::string adFormat;
  std::string networkName;
  std::string placement;
  std::string creativeIdentifier;
  // In US dollars.
  double revenue = 0;
};

}  // namespace tandrel
