#pragma once

#include <array>
#include <optional>

#include "engine/core/date_time.h"

namespace tandrel {

inline constexpr int kDaysPerWeek = 7;
inline constexpr int kCalendarWeeks = 6;

DateTime FirstOfMonth(DateTime date);
// The date's cell in the grid of its month, in reading order with Monday in the first column.
int CellIndexOf(DateTime date);

// A mark on the bar of a month's wins.
struct DailyChallengesTarget {
  int targetScore = 0;
  int rewardCoinAmount = 0;
  // Where it lies on the bar, from 0 to 1.
  float progressValue = 0;
};

inline constexpr int kMonthlyTargetCount = 3;
// The mark for winning every day of the month.
inline constexpr int kTrophyTarget = kMonthlyTargetCount - 1;
using MonthlyTargets = std::array<DailyChallengesTarget, kMonthlyTargetCount>;

// In rising order. Only the last one's score depends on the month.
MonthlyTargets TargetsOfMonth(DateTime date);
// The bar's value, which runs in a straight line from each mark to the next.
float MapProgressValue(const MonthlyTargets& targets, int completedCount);
// The index of the mark that this very win reaches.
std::optional<int> TargetReachedAt(const MonthlyTargets& targets, int completedCount);

}  // namespace tandrel
