/*
 * Checks the calendar's pure date and progress rules with fixed dates and win counts, without an
 * engine.
 */
#include "liveops/daily_challenges/calendar_rules.h"

#include <utility>

#include <gtest/gtest.h>

namespace tandrel {
namespace {

TEST(CalendarRules, WeeksStartOnMonday) {
  // The cell is the weekday of the first, counted from Monday, plus the day less one. August 2027
  // begins on a Sunday, so its 31st is in cell 6 + 30 = 36.
  for (const auto& [date, cell] : {std::pair{DateTime(2027, 3, 1), 0},
                                   {DateTime(2027, 2, 28), 27},
                                   {DateTime(2027, 8, 1), 6},
                                   {DateTime(2027, 8, 31, 23), 36},
                                   {DateTime(2028, 2, 29), 29}}) {
    EXPECT_EQ(CellIndexOf(date), cell) << date.ToString();
  }
}

TEST(CalendarRules, TheBarRunsStraightFromMarkToMark) {
  const MonthlyTargets targets{{{4, 0, 0.4f}, {14, 0, 0.6f}, {30, 0, 1}}};
  // Nine wins are halfway from 4 to 14, so the bar is halfway from 0.4 to 0.6.
  for (const auto& [wins, value] :
       {std::pair{0, 0.0f}, {1, 0.1f}, {4, 0.4f}, {9, 0.5f}, {14, 0.6f}, {18, 0.7f}, {30, 1}}) {
    EXPECT_FLOAT_EQ(MapProgressValue(targets, wins), value) << wins;
  }
}

TEST(CalendarRules, TheTrophyTakesEveryDayOfTheMonth) {
  EXPECT_EQ(TargetReachedAt(TargetsOfMonth({2027, 2, 3}), 28), kTrophyTarget);
  // In a leap year 28 wins are one short of the 29 days.
  EXPECT_EQ(TargetReachedAt(TargetsOfMonth({2028, 2, 3}), 28), std::nullopt);
  EXPECT_EQ(TargetReachedAt(TargetsOfMonth({2027, 12, 3}), 31), kTrophyTarget);
}

}  // namespace
}  // namespace tandrel
