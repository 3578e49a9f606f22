#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tandrel {

// The gift texts name these members.
enum class StarHuntRewards { coin, hint, shuffle, doubler };

// One step of the Star Hunt's ladder.
struct StarHuntGift {
  // Counts from 1.
  int rewardId = 0;
  // The stars to spend on this step.
  int target = 0;
  // One kind, or several joined by ",".
  std::string gift;
  // Of each kind; minutes for a doubler.
  int amount = 0;
};

// One gift for each kind that the step names. Several of them make a gift box.
std::vector<StarHuntGift> SplitGifts(const StarHuntGift& step);

inline constexpr int kGiftBoxSizes = 4;
// From 0, the smallest, for a box that holds that amount of each kind.
int GiftBoxSize(int amount);

namespace StarRewardDataReader {

// From a list that `RemoteJson` has parsed. Throws when a row has the wrong form.
std::vector<StarHuntGift> ReadRows(const nlohmann::json& list);

// The ladder that is shipped with the game; empty, with an error in the log, when it can't be read.
std::vector<StarHuntGift> GetRewardList();

// The row of the ladder in use, from 0. Level 30 reads row 29, the top of the shipped ladder. Throws
// `std::out_of_range` where there is no row.
StarHuntGift GetGiftByLevel(int level);

}  // namespace StarRewardDataReader
}  // namespace tandrel
