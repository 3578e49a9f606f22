#pragma once

#include <string>
#include <string_view>

#include "foundation/persistence_manager.h"
#include "puzzle/content/daily_quest_stages.h"

namespace tandrel {

// All that sets one daily quest apart from the others.
struct QuestKind {
  // Its `task_type` in the quest data and in analytics.
  std::string_view name;
  std::string_view art;
  // How many stored units make one of those that the data and the widget count in.
  int unit = 1;
  bool countsOnlyFirstTries = false;
  StoredInt current;
  StoredInt target;
  // What the widget showed last.
  StoredInt last;
  // Whether its completion has been reported.
  StoredInt finished;
  std::string_view logPrefix;
};

inline constexpr QuestKind CompletedLevelsQuest{
    .name = kCompleteLevelsTask,
    .art = "quest_levels",
    .current = PersistenceManager::CompletedLevelsQuestCurrentValue,
    .target = PersistenceManager::CompletedLevelsQuestTargetValue,
    .last = PersistenceManager::CompletedLevelsQuestLastValue,
    .finished = PersistenceManager::CompletedLevelsQuestFinished,
    .logPrefix =
        "CompletedLevelsQuest -> UpdateQuestProgress() -> "
        "PersistenceManager.CompletedLevelsQuestCurrentValue: "};

inline constexpr QuestKind FirstTryWinsQuest{
    .name = kFirstWinTask,
    .art = "quest_first_try",
    .countsOnlyFirstTries = true,
    .current = PersistenceManager::FirstTryWinsQuestCurrentValue,
    .target = PersistenceManager::FirstTryWinsQuestTargetValue,
    .last = PersistenceManager::FirstTryWinsQuestLastValue,
    .finished = PersistenceManager::FirstTryWinsQuestFinished,
    .logPrefix =
        "FirstTryWinsQuest -> UpdateQuestProgress() -> PersistenceManager.FirstTryWinsQuestCurrentValue: "};

inline constexpr QuestKind PlayTimeMinutesQuest{
    .name = kPlayMinutesTask,
    .art = "quest_time",
    .unit = 60,
    .current = PersistenceManager::PlayTimeMinutesCurrentValue,
    .target = PersistenceManager::PlayTimeMinutesTargetValue,
    .last = PersistenceManager::PlayTimeMinutesLastValue,
    .finished = PersistenceManager::PlayTimeMinutesQuestFinished,
    .logPrefix =
        "PlayTimeMinutesQuest -> UpdateQuestProgress() PersistenceManager.PlayTimeMinutesCurrentValue: "};

// One of the day's quests. Progress goes straight to the store; the values that the widget reads are those of
// the last start or restore, which is how a level's progress waits for the way home.
class Quest {
 public:
  explicit Quest(const QuestKind& kind) : kind(kind) {}

  void StartQuest(const DailyQuest& task);
  // A running quest keeps the target that it was started with.
  void InitQuest(const DailyQuest& task);
  // In stored units. It goes on counting beyond the target.
  void UpdateQuestProgress(int progressValue);
  bool IsCompleted() const;
  // Marks the current value as shown.
  void UpdateLastValue();

  int CurrentValue() const { return currentValue / kind.unit; }
  // At least 1, whatever is stored.
  int TargetValue() const;
  int LastValue() const { return lastValue / kind.unit; }
  const std::string& Content() const { return content; }
  const std::string& CirclePosition() const { return circlePosition; }

  const QuestKind& kind;

 private:
  int currentValue = 0;
  int targetValue = 0;
  int lastValue = 0;
  std::string content;
  std::string circlePosition;
};

}  // namespace tandrel
