#include "ui/win/gift_progress.h"

#include <fmt/core.h>

namespace tandrel {
namespace {

// The computed stretches are counted from here.
constexpr int kLastTableLevel = 1004;
// The kind of a computed gift changes with this many levels: two rounds of shuffles, then one of hints.
constexpr int kLevelsPerRound = 12;

RewardProgress ComputeRow(int completedLevel, int target) {
  const int levelsBefore = ((completedLevel - kLastTableLevel - 1) % target + target) % target;
  const int firstLevel = completedLevel - levelsBefore;
  const bool isHint = (firstLevel - kLastTableLevel) / kLevelsPerRound % 3 == 2;
  return {.levelId = firstLevel - 1, .target = target, .reward = isHint ? "hint" : "shuffle", .count = 1};
}

}  // namespace

std::optional<GiftProgress> FindGiftProgress(std::span<const RewardProgress> table, int completedLevel) {
  const auto progressIn = [&](const RewardProgress& row) {
    return GiftProgress{row, completedLevel - row.levelId};
  };
  for (const RewardProgress& row : table) {
    if (row.target > 0 && row.levelId + row.target >= completedLevel) return progressIn(row);
  }
  if (table.empty() || table.back().target <= 0) return std::nullopt;
  return progressIn(ComputeRow(completedLevel, table.back().target));
}

std::string RewardContent(const RewardProgress& row) {
  return fmt::format(R"({{"reward":{{{}}}, "count":{{{}}}}})", row.reward, row.count);
}

}  // namespace tandrel
