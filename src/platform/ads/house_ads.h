#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "platform/ads/ad_account.h"
#include "platform/ads/ad_mediation.h"

namespace tandrel {

class FullScreenAd;

// The features of the game that its own ads praise.
enum class Promotion { DailyChallenge, StarHunt, DailyQuests, Leaderboard, Boosters };
inline constexpr int kPromotionCount = 5;

// One row of the mediation debugger.
struct AdUnitReport {
  std::string format;
  std::string unitId;
  std::string state;
  int impressions = 0;
};

// The game's own ads, which need no network and earn nothing.
class HouseAds : public AdMediation, public Trackable {
 public:
  static constexpr float kBannerHeight = 150;
  static constexpr Seconds kBannerRefreshTime = 30s;

  // Each puts something above the scene, where it outlasts scene changes.
  struct Looks {
    std::function<Node&(Promotion)> makeBanner;
    std::function<FullScreenAd&(AdUnit, Promotion)> makeFullScreenAd;
    std::function<void(std::function<std::vector<AdUnitReport>()> report)> showDebugger;
  };

  // A unit without an id in the account is given a made-up one.
  HouseAds(const AdAccount& account, Looks looks);

  Future<> Initialize(const std::string& /*userId*/) override { return Future<>::Resolved(); }
  std::string RevenueSource() const override;
  void Load(AdUnit unit) override;
  bool IsReady(AdUnit unit) const override { return slots.at(unit).isLoaded; }
  void Show(AdUnit unit) override;
  void ShowBanner() override;
  void HideBanner() override;
  float BannerHeight() const override { return kBannerHeight; }
  void ShowMediationDebugger() override;

 protected:
  // Raises the event in the next frame.
  void Announce(const AdEvent& event, AdUnit unit);

 private:
  struct Slot {
    std::string format;
    std::string unitId;
    bool isLoaded = false;
    int impressions = 0;
    // Of the ad that was shown last.
    Promotion promotion{};
    Ref<Node> shown = {};
  };

  Task<> RaiseNextFrame(const AdEvent* event, AdUnit unit);
  Task<> RotateBanner();
  Slot& BeginImpression(AdUnit unit);
  bool IsScreenTaken() const;
  std::vector<AdUnitReport> Report() const;

  Looks looks;
  std::map<AdUnit, Slot> slots;
  int fullScreenImpressions = 0;
  TaskHandle bannerRotation;
};

}  // namespace tandrel
