/*
 * Checks which stretch of a reward table a completed level falls into, how far along it the player
 * is, and how the bar values follow from that. Levels beyond the table and tables without a usable
 * row are covered too.
 */
#include "ui/win/gift_progress.h"

#include <gtest/gtest.h>

namespace tandrel {
namespace {

// Each row starts where the one before ends: 0 + 5 = 5, 5 + 10 = 15 and 15 + 977 = 992. The last
// one covers levels 993 to 1004.
const std::vector<RewardProgress> kTable{
    {0, 5, "hint", 2}, {5, 10, "shuffle", 3}, {15, 977, "hint", 1}, {992, 12, "hint", 5}};

TEST(GiftProgress, FollowsTheTableAndThenComputesStretchesOfTheLastLength) {
  struct Case {
    int completedLevel;
    int levelsDone;
    int target;
    std::string reward;
    int count;
  };
  // After level 1004 the stretches keep the length 12 and the count becomes 1. Levels 1005 to 1028
  // are two stretches with a shuffle, 1029 to 1040 bring a hint, and 1041 starts another shuffle.
  const Case cases[] = {
      {1, 1, 5, "hint", 2},         {5, 5, 5, "hint", 2},        {6, 1, 10, "shuffle", 3},
      {1004, 12, 12, "hint", 5},    {1005, 1, 12, "shuffle", 1}, {1016, 12, 12, "shuffle", 1},
      {1028, 12, 12, "shuffle", 1}, {1029, 1, 12, "hint", 1},    {1040, 12, 12, "hint", 1},
      {1041, 1, 12, "shuffle", 1},
  };
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.completedLevel);
    const GiftProgress progress = FindGiftProgress(kTable, expected.completedLevel).value();
    EXPECT_EQ(progress.levelsDone, expected.levelsDone);
    EXPECT_EQ(progress.row.target, expected.target);
    EXPECT_EQ(progress.row.reward, expected.reward);
    EXPECT_EQ(progress.row.count, expected.count);
  }
}

TEST(GiftProgress, TheBarMovesByOneLevel) {
  // Level 3 is the third of five, so the bar goes from 2/5 to 3/5.
  const GiftProgress progress = FindGiftProgress(kTable, 3).value();
  EXPECT_FLOAT_EQ(progress.StartValue(), 0.4f);
  EXPECT_FLOAT_EQ(progress.EndValue(), 0.6f);
  EXPECT_FALSE(progress.IsGiftDue());
}

TEST(GiftProgress, AShortOrBrokenTableNeverGivesANonsensicalBar) {
  EXPECT_FALSE(FindGiftProgress({}, 3));
  EXPECT_FALSE(FindGiftProgress(std::vector<RewardProgress>{{7, 0, "hint", 1}}, 3));

  // The single row ends at level 5, so all these levels lie beyond the table.
  for (int level = 6; level < 30; ++level) {
    const int levelsDone = FindGiftProgress(std::span(kTable).first(1), level).value().levelsDone;
    EXPECT_TRUE(levelsDone >= 1 && levelsDone <= 5) << "level " << level << ": " << levelsDone;
  }
}

}  // namespace
}  // namespace tandrel
