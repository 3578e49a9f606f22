/*
 * Notes the time and order of each load before it either announces a failure or hands the unit to
 * `HouseAds`, so failed attempts are in the lists too.
 */
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "platform/ads/house_ads.h"
#include "scenes/providers/house_ad_layout.h"

namespace tandrel {

// The house ads, with units that a test can make fail.
class ScriptedAds : public HouseAds {
 public:
  explicit ScriptedAds(std::set<AdUnit> failsToLoad = {})
      : HouseAds({}, HouseAdLooks()), failsToLoad(std::move(failsToLoad)) {}

  void Load(AdUnit unit) override {
    loadTimes[unit].push_back(Time::Now());
    loadOrder.push_back(unit);
    failsToLoad.contains(unit) ? Announce(loadFailed, unit) : HouseAds::Load(unit);
  }
  void Show(AdUnit unit) override { failsToDisplay ? Announce(displayFailed, unit) : HouseAds::Show(unit); }

  // Looked up at each load, so a test can change it between attempts.
  std::set<AdUnit> failsToLoad;
  // Applies to all units at once.
  bool failsToDisplay = false;
  std::map<AdUnit, std::vector<Seconds>> loadTimes;
  std::vector<AdUnit> loadOrder;
};

}  // namespace tandrel
