/*
 * Checks the arithmetic and the data rules of the daily quests: when a quest day ends, how far a
 * ring is drawn, which row of the table a stage plays, and which message a faulty table produces.
 * The table tests start from the data that DataLoader really loads, so they also prove that this
 * data has no fault.
 */
#include <functional>

#include "liveops/quests/daily_quests_ops.h"
#include "liveops/quests/quest_ring.h"
#include "puzzle/content/data_loader.h"
#include "support/engine_test.h"

namespace tandrel {
namespace {

using QuestTable = EngineTest;

TEST(QuestDay, EndsWithItsUtcDateUnlessLessThanASecondOfThatIsLeft) {
  const DateTime midnight(2028, 1, 1);
  EXPECT_EQ(QuestDayEnd(midnight - 24h), midnight - 1ms);
  // The day ends 1 ms before midnight, so 1001 ms before midnight a full second is left. One
  // millisecond later only 999 ms remain, and the end moves on by a whole day.
  EXPECT_EQ(QuestDayEnd(midnight - 1001ms), midnight - 1ms);
  EXPECT_EQ(QuestDayEnd(midnight - 1000ms), midnight + 24h - 1ms);
  EXPECT_EQ(QuestDayEnd(midnight - 1us), midnight + 24h - 1ms);
}

TEST(QuestRingFrames, ARingIsFullExactlyAtItsTarget) {
  EXPECT_EQ(CalculateTargetCircleFrame(2, 3), 40);
  // Progress beyond the target is not cut off: 7 of 5 runs past the full ring, while a negative
  // count stops at 0.
  EXPECT_EQ(CalculateTargetCircleFrame(7, 5), 84);
  EXPECT_EQ(CalculateTargetCircleFrame(-1, 5), 0);
  // Tries many targets because a rounded fraction could leave some rings a frame short.
  for (int target = 1; target <= 200; ++target)
    EXPECT_EQ(CalculateTargetCircleFrame(target, target), kRingFrames);
}

TEST_F(QuestTable, StagesBeyondEitherEndPlayTheNearestRow) {
  DailyQuestStages table = DataLoader::LoadDailyQuestsData().value();
  // An empty sixth row must neither count as a fault nor be played: stages 6 and 40 still use row
  // 4.
  table.stages.emplace_back();
  EXPECT_EQ(FindFault(table), std::nullopt);
  for (const auto [stage, row] : {std::pair{-2, 0}, {1, 0}, {2, 1}, {5, 4}, {6, 4}, {40, 4}}) {
    // Compares addresses, so the task has to be the one inside the table and not a copy.
    EXPECT_EQ(FindTask(table, stage, kFirstWinTask), &table.stages[row].tasks[1]) << stage;
  }
}

TEST_F(QuestTable, EveryBrokenLimitIsNamed) {
  using Stages = std::vector<DailyQuests>;
  // Messages count stages from 1, so stages[4] is stage 5.
  const std::pair<const char*, std::function<void(Stages&)>> faults[] = {
      {"it needs 5 stages", [](Stages& stages) { stages.pop_back(); }},
      {"stage 5 has no play_minutes task", [](Stages& stages) { stages[4].tasks.pop_back(); }},
      {"stage 2 has a target of 0", [](Stages& stages) { stages[1].tasks[0].target = 0; }},
      {"stage 2 has a target of 2000000000",
       [](Stages& stages) { stages[1].tasks[2].target = 2'000'000'000; }},
      {"Unknown CirclePosition: Outer", [](Stages& stages) { stages[2].tasks[0].circlePosition = "Outer"; }},
      {"stage 1 has two tasks on the inner ring",
       [](Stages& stages) { stages[0].tasks[0].circlePosition = "inner"; }},
  };
  for (const auto& [fault, spoil] : faults) {
    // Loads afresh for each fault, or the earlier damage would be reported instead.
    DailyQuestStages table = DataLoader::LoadDailyQuestsData().value();
    spoil(table.stages);
    EXPECT_EQ(FindFault(table), fault);
  }
}

}  // namespace
}  // namespace tandrel
