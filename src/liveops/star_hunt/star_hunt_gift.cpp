/*
 * Turns the ladder's JSON into gift rows, finds the row for a level and splits a step into its
 * single kinds. GetRewardList parses the shipped resource through ReadRows, while GetGiftByLevel
 * reads the list that the remote config holds, so the two can differ.
 */
#include "liveops/star_hunt/star_hunt_gift.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "foundation/utils.h"
#include "services/firebase_manager.h"
#include "services/remote_json.h"

namespace tandrel {

// Each kind gets the full amount, not a share: "coin,hint" with amount 3 becomes 3 of coin and 3
// of hint, both with the step's number and target.
std::vector<StarHuntGift> SplitGifts(const StarHuntGift& step) {
  std::vector<StarHuntGift> gifts;
  for (std::string& kind : Utils::SplitStringIntoList(step.gift)) {
    gifts.push_back({step.rewardId, step.target, std::move(kind), step.amount});
  }
  return gifts;
}

// Amounts up to 1, of 2, of 3 to 4 and from 5 give 0, 1, 2 and 3, so the result is a valid index
// into an array of kGiftBoxSizes.
int GiftBoxSize(int amount) {
  if (amount <= 1) return 0;
  if (amount == 2) return 1;
  return amount <= 4 ? 2 : 3;
}

namespace StarRewardDataReader {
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
    // Thrown so that a missing resource takes the same way out as a malformed one.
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

}  // namespace StarRewardDataReader
}  // namespace tandrel
