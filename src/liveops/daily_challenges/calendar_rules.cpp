/*
 * Pure date and score arithmetic for the monthly challenge calendar: where a day sits in the grid,
 * which marks a month has, and how a number of wins maps to them.
 */
#include "liveops/daily_challenges/calendar_rules.h"

#include <cmath>

namespace tandrel {

DateTime FirstOfMonth(DateTime date) {
  return {date.Year(), date.Month(), 1};
}

int CellIndexOf(DateTime date) {
  // DayOfWeek counts from Sunday as 0; the shift makes Monday 0 and Sunday 6. If the 1st is a
  // Wednesday, this is 2, and the 15th lands in cell 16.
  const int daysAfterMonday = (FirstOfMonth(date).DayOfWeek() + kDaysPerWeek - 1) % kDaysPerWeek;
  return daysAfterMonday + date.Day() - 1;
}

MonthlyTargets TargetsOfMonth(DateTime date) {
  const int everyDay = DateTime::DaysInMonth(date.Year(), date.Month());
  return {{{.targetScore = 7, .rewardCoinAmount = 200, .progressValue = 0.25f},
           {.targetScore = 15, .rewardCoinAmount = 500, .progressValue = 0.6f},
           {.targetScore = everyDay, .rewardCoinAmount = 1000, .progressValue = 1}}};
}

float MapProgressValue(const MonthlyTargets& targets, int completedCount) {
  DailyChallengesTarget previous;
  for (const DailyChallengesTarget& next : targets) {
    if (completedCount <= next.targetScore) {
      // 11 wins lie halfway between the marks at 7 and 15, so the bar shows 0.425.
      const float share = static_cast<float>(completedCount - previous.targetScore) /
                          static_cast<float>(next.targetScore - previous.targetScore);
      return std::lerp(previous.progressValue, next.progressValue, share);
    }
    previous = next;
  }
  return 0;
}

std::optional<int> TargetReachedAt(const MonthlyTargets& targets, int completedCount) {
  for (int index = 0; index < kMonthlyTargetCount; ++index) {
    // Needs an exact match, so 7 wins give index 0 and 8 give nothing.
    if (targets[index].targetScore == completedCount) return index;
  }
  return std::nullopt;
}

}  // namespace tandrel
