#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "liveops/star_hunt/star_hunt_gift.h"
#include "platform/remote_config/remote_config_service.h"
#include "puzzle/content/daily_quest_stages.h"
#include "services/ab_tests/ab_test.h"

namespace tandrel {

// The pacing of ads. Times are seconds.
struct AdsConfig {
  bool IsAppOpenActive() const { return isActiveAO == 1; }
  bool IsBannerActive() const { return isActiveBanner == 1; }
  std::int64_t TotalAdsFreeTime() const { return std::int64_t{adsFreeTime} + focusOutDelayAO; }

  int adsFreeTime = 0;
  int maxGameCountBetweenIS = 0;
  int gameCountForFirstIS = 0;
  int focusOutDelayAO = 0;
  int isActiveAO = 0;
  int isActiveBanner = 0;
};

struct WelcomeOfferConfig {
  bool isActive = false;
  int offerFreeTime = 0;
  int levelCountToStart = 0;
};

// A tester's device.
struct AuthorizedDevice {
  bool IsThisDevice() const;

  std::string id;
  std::string owner;
};

// Every remote value. It means nothing before `isInitialized` and doesn't change after.
struct RemoteConfig {
  void SetDefaults();
  // Reads the values over the defaults, key by key, and stops with an error in the log at the first one that
  // is unreadable. A remote record replaces the whole default: what it leaves out is zero.
  void ReadRemoteConfigValues(const RemoteValues& values);

  std::optional<std::string> GetRemoteLevel(int levelNo) const;

  bool isInitialized = false;
  std::vector<AuthorizedDevice> authorizedDevices;
  std::vector<ABTest> abTests;
  std::map<int, std::string> remoteLevels;
  AdsConfig adsConfig;
  WelcomeOfferConfig welcomeOfferConfig;
  bool addHeartActive = false;
  bool addTimeActive = false;
  std::vector<StarHuntGift> starHuntGifts;
  double starHuntDurationInMin = 0;
  int starHuntUnlockLevel = 0;
  bool isStarHuntActive = false;
  bool isleaderboardIQActive = false;
  std::optional<DailyQuestStages> dailyQuests;
};

}  // namespace tandrel
