#include "liveops/star_hunt/star_hunt_gift.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "services/firebase_manager.h"
#include "services/remote_json.h"

namespace tandrel::StarRewardDataReader {
namespace {

constexpr std::string_view kResource = "StarHuntRewards";
constexpr int kShippedStepCount = 30;

}  // namespace

std::vector<StarHuntGift> ReadRows(const Json& list) {
  std::vector<StarHuntGift> rows;
  for (const Json& json : RemoteJson::Elements(list)) {
    StarHuntGift& row = rows.emplace_back();
    RemoteJson::Read(json, "reward_id", row.rewardId);
    RemoteJson::Read(json, "target", row.target);
    RemoteJson::Read(json, "gift", row.gift);
    RemoteJson::Read(json, "amount", row.amount);
  }
  return rows;
}

std::vector<StarHuntGift> GetRewardList() {
  try {
    const auto text = Resources::LoadText(kResource);
    if (!text) throw std::runtime_error("it is missing");
    return ReadRows(RemoteJson::Member(RemoteJson::Parse(*text), "star_hunt_gifts"));
  } catch (const std::runtime_error& error) {
    Log::Error("Failed to load JSON file: {} ({})", kResource, error.what());
    return {};
  }
}

StarHuntGift GetGiftByLevel(int level) {
  return FirebaseManager::Instance()->RemoteConfig().starHuntGifts.at(level == kShippedStepCount ? level - 1
                                                                                                 : level);
}

}  // namespace tandrel::StarRewardDataReader
