/*
 * Drives the stored form of daily challenge progress in both directions. One test adds starts and
 * wins, compares the exact strings in PersistenceManager after them, and then builds a new object
 * that has to read the same state back. The other writes damaged strings first and checks what the
 * constructor makes of them.
 */
#include "liveops/daily_challenges/daily_challenges_progress.h"

#include "foundation/persistence_manager.h"
#include "support/platform_test.h"

namespace tandrel {
namespace {

using DailyProgress = PlatformTest;

TEST_F(DailyProgress, SavesEveryChangeAndKeepsADaysFirstLevel) {
  DailyChallengesProgress progress;
  // The fourth number, 13 here, has no effect on the key: the next call names the same day without
  // it and its level 8 is ignored.
  progress.AddToStartedDateLevels({2024, 2, 28, 13}, 7);
  progress.AddToStartedDateLevels({2024, 2, 28}, 8);
  progress.AddToStartedDateLevels({2024, 2, 29}, 9);
  EXPECT_EQ(PersistenceManager::DailyChallengesStartedDateLevels.Get(), "20240228|7,20240229|9,");

  progress.AddToCompletedDates({2024, 2, 29, 23});
  progress.AddToCompletedDates({2023, 2, 1});
  // The dates come out in calendar order although 2024 was added before 2023.
  EXPECT_EQ(PersistenceManager::DailyChallengesCompletedDates.Get(), "20230201,20240229,");

  const DailyChallengesProgress reloaded;
  EXPECT_EQ(reloaded.GetStartedLevel({2024, 2, 28}), 7);
  EXPECT_EQ(reloaded.GetStartedLevel({2024, 2, 29}), 0);
  EXPECT_EQ(reloaded.GetCurrentProgress(2024, 2).completedCount, 1);
  // The target is the length of the month, 29 in this leap February.
  EXPECT_EQ(reloaded.GetCurrentProgress(2024, 2).targetCount, 29);

  // A map that has become empty leaves its stored string as it was, and the next load drops the won day.
  progress.AddToCompletedDates({2024, 2, 28});
  EXPECT_EQ(PersistenceManager::DailyChallengesStartedDateLevels.Get(), "20240228|7,");
  EXPECT_EQ(DailyChallengesProgress().GetStartedLevel({2024, 2, 28}), 0);
}

TEST_F(DailyProgress, SkipsUnreadablePiecesAndTheStartsOfWonDays) {
  // 20270230 has eight digits but is no real date, so the two months together count one win.
  PersistenceManager::DailyChallengesCompletedDates.Set("junk, ,20270230,20270301,,");
  PersistenceManager::DailyChallengesStartedDateLevels.Set(
      "20270301|4,20270302,20270303|x,|5,20270304|6|extra,20270304|7,");

  const DailyChallengesProgress progress;
  EXPECT_TRUE(progress.IsCompleted({2027, 3, 1}));
  EXPECT_EQ(progress.GetCompletedCount(2027, 2) + progress.GetCompletedCount(2027, 3), 1);
  for (const int day : {1, 2, 3}) EXPECT_EQ(progress.GetStartedLevel({2027, 3, day}), 0) << day;
  // Of two entries for one day the first is kept, and its surplus third piece is ignored.
  EXPECT_EQ(progress.GetStartedLevel({2027, 3, 4}), 6);
}

}  // namespace
}  // namespace tandrel
