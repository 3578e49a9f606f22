/*
 * Turns the fetched texts, keyed by name, into typed settings. `ReadRemoteConfigValues` first
 * fills in the defaults, then passes each known key through a converter that returns a whole value
 * or throws. The first failure ends the reading: what was read before it stays, and what follows
 * keeps its earlier value. Levels come last and are gathered by prefix instead of by a fixed key.
 */
#include "services/remote_config.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "puzzle/content/data_loader.h"
#include "services/remote_json.h"

namespace tandrel {
namespace {

constexpr std::string_view kLevelPrefix = "Level_";

bool ToBool(const std::string& text) {
  const std::string word = ToLower(text);
  for (const char* yes : {"1", "true", "t", "yes", "y", "on"}) {
    if (word == yes) return true;
  }
  // An empty text counts as false, while a word in neither list is an error: `enabled`, for
  // example, throws.
  for (const char* no : {"0", "false", "f", "no", "n", "off", ""}) {
    if (word == no) return false;
  }
  throw std::runtime_error("it is not a boolean");
}

double ToDouble(const std::string& text) {
  const auto number = ParseNumber<double>(text);
  // NaN must stop here: it would pass both range checks in `ToInt`, as each ordering comparison
  // with it is false.
  if (!number || !std::isfinite(*number)) throw std::runtime_error("it is not a number");
  return *number;
}

// Halves go to the even neighbour.
int ToInt(const std::string& text) {
  // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is checked before the
  // cast, as casting a value that does not fit is undefined.
  const double number = std::nearbyint(ToDouble(text));
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
    throw std::runtime_error("it is out of range");
  }
  return static_cast<int>(number);
}

std::vector<AuthorizedDevice> ToDevices(const std::string& text) {
  const Json list = RemoteJson::Parse(text);
  std::vector<AuthorizedDevice> devices;
  for (const Json& json : RemoteJson::Elements(list)) {
    AuthorizedDevice& device = devices.emplace_back();
    RemoteJson::Read(json, "id", device.id);
    RemoteJson::Read(json, "owner", device.owner);
  }
  return devices;
}

AdsConfig ToAdsConfig(const std::string& text) {
  const Json json = RemoteJson::Parse(text);
  // Starts from the type's own initial values, so a field absent from the JSON does not keep what
  // `SetDefaults` gave it.
  AdsConfig config;
  RemoteJson::Read(json, "adsFreeTime", config.adsFreeTime);
  RemoteJson::Read(json, "maxGameCountBetweenIS", config.maxGameCountBetweenIS);
  RemoteJson::Read(json, "gameCountForFirstIS", config.gameCountForFirstIS);
  RemoteJson::Read(json, "focusOutDelayAO", config.focusOutDelayAO);
  RemoteJson::Read(json, "isActiveAO", config.isActiveAO);
  RemoteJson::Read(json, "isActiveBanner", config.isActiveBanner);
  return config;
}

WelcomeOfferConfig ToWelcomeOffer(const std::string& text) {
  const Json json = RemoteJson::Parse(text);
  WelcomeOfferConfig config;
  RemoteJson::Read(json, "isActive", config.isActive);
  RemoteJson::Read(json, "offerFreeTime", config.offerFreeTime);
  RemoteJson::Read(json, "levelCountToStart", config.levelCountToStart);
  return config;
}

std::vector<StarHuntGift> ToGifts(const std::string& text) {
  return StarRewardDataReader::ReadRows(RemoteJson::Parse(text));
}

std::optional<DailyQuestStages> ToQuestStages(const std::string& text) {
  const Json json = RemoteJson::Parse(text);
  // A JSON null clears the quests, whereas an absent key keeps the loaded ones.
  if (json.is_null()) return std::nullopt;
  DailyQuestStages stages;
  if (!ReadJson(json, stages)) throw std::runtime_error("an object was expected");
  return stages;
}

// Leaves the field alone when the key is unknown.
template <typename Field, typename Convert>
void TryToGetValue(const RemoteValues& values, const std::string& key, Field& field, Convert convert) {
  const auto entry = values.find(key);
  if (entry == values.end()) return;
  try {
    // The conversion finishes before the assignment, so a failed conversion leaves the field as it
    // was.
    field = convert(entry->second);
  } catch (const std::runtime_error& error) {
    // Puts the key in front, as in `add_time_active: it is not a boolean`. Exceptions of other
    // kinds pass on without it.
    throw std::runtime_error(fmt::format("{}: {}", key, error.what()));
  }
}

void ReadRemoteLevels(const RemoteValues& values, std::map<int, std::string>& levels) {
  for (const auto& [key, text] : values) {
    // A blank text is no level, so it adds nothing for `GetRemoteLevel` to find.
    if (!key.starts_with(kLevelPrefix) || IsBlank(text)) continue;
    // The prefix is cut off to get the number, so `Level_12` is stored under 12.
    std::string levelNo = key;
    ReplaceAll(levelNo, kLevelPrefix, "");
    const auto number = ParseNumber(levelNo);
    if (!number) throw std::runtime_error(key + ": it names no level number");
    if (!levels.emplace(*number, text).second) throw std::runtime_error(key + ": that level is given twice");
  }
}

}  // namespace

bool AuthorizedDevice::IsThisDevice() const {
  // A blank id matches nothing, even where the device's own id is blank. Only the configured id is
  // trimmed.
  return !IsBlank(id) && Trim(id) == Platform::Current().device->Facts().uniqueId;
}

// Covers the settings that have a fallback; the devices, the tests and the remote levels are left
// as they are.
void RemoteConfig::SetDefaults() {
  adsConfig = {.adsFreeTime = 60,
               .maxGameCountBetweenIS = 3,
               .gameCountForFirstIS = 2,
               .focusOutDelayAO = 1,
               .isActiveAO = 1,
               .isActiveBanner = 1};
  welcomeOfferConfig = {.isActive = true, .offerFreeTime = 1800, .levelCountToStart = 0};
  addHeartActive = false;
  addTimeActive = true;
  starHuntGifts = StarRewardDataReader::GetRewardList();
  // A week: 7 * 24 * 60 = 10080 minutes.
  starHuntDurationInMin = 7 * 24 * 60;
  starHuntUnlockLevel = 5;
  isStarHuntActive = true;
  isleaderboardIQActive = true;
  dailyQuests = DataLoader::LoadDailyQuestsData();
}

void RemoteConfig::ReadRemoteConfigValues(const RemoteValues& values) {
  SetDefaults();
  try {
    TryToGetValue(values, "authorized_devices", authorizedDevices, ToDevices);
    TryToGetValue(values, "ab_tests", abTests, ParseABTests);
    TryToGetValue(values, "ads_config", adsConfig, ToAdsConfig);
    TryToGetValue(values, "welcome_offer_config", welcomeOfferConfig, ToWelcomeOffer);
    TryToGetValue(values, "add_heart_active", addHeartActive, ToBool);
    TryToGetValue(values, "add_time_active", addTimeActive, ToBool);
    TryToGetValue(values, "star_hunt_gifts", starHuntGifts, ToGifts);
    TryToGetValue(values, "star_hunt_duration_minutes", starHuntDurationInMin, ToDouble);
    TryToGetValue(values, "star_hunt_unlock_level", starHuntUnlockLevel, ToInt);
    TryToGetValue(values, "star_hunt_active", isStarHuntActive, ToBool);
    TryToGetValue(values, "leaderboard_iq_active", isleaderboardIQActive, ToBool);
    TryToGetValue(values, "daily_quests", dailyQuests, ToQuestStages);
    ReadRemoteLevels(values, remoteLevels);
  } catch (const std::exception& error) {
    Log::Error("Error reading remote config values': {}", error.what());
  }
}

// Gives a copy of the text, so the caller does not depend on the map.
std::optional<std::string> RemoteConfig::GetRemoteLevel(int levelNo) const {
  const auto level = remoteLevels.find(levelNo);
  return level == remoteLevels.end() ? std::nullopt : std::optional(level->second);
}

}  // namespace tandrel
