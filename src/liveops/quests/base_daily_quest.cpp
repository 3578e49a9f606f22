/*
 * Counts the progress of the daily quests in stored values. The base class does the work on the
 * fields that a QuestKind names, and the subclasses pick the kind. StartQuest resets the fields
 * and sets a target, InitQuest copies them into members, and UpdateQuestProgress adds to the
 * stored count. The members are a snapshot: counting does not change them until the next
 * InitQuest.
 */
#include "liveops/quests/base_daily_quest.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/persistence_manager.h"
#include "liveops/quests/daily_quests_manager.h"
#include "services/analytics/menu_events.h"
#include "services/firebase_manager.h"

namespace tandrel {
namespace {

constexpr QuestKind kCompletedLevels{.name = kCompleteLevelsTask,
                                     .current = PersistenceManager::CompletedLevelsQuestCurrentValue,
                                     .target = PersistenceManager::CompletedLevelsQuestTargetValue,
                                     .last = PersistenceManager::CompletedLevelsQuestLastValue,
                                     .finished = PersistenceManager::CompletedLevelsQuestFinished,
                                     .logPrefix =
                                         "CompletedLevelsQuest -> UpdateQuestProgress() -> "
                                         "PersistenceManager.CompletedLevelsQuestCurrentValue: "};

constexpr QuestKind kFirstTryWins{
    .name = kFirstWinTask,
    .current = PersistenceManager::FirstTryWinsQuestCurrentValue,
    .target = PersistenceManager::FirstTryWinsQuestTargetValue,
    .last = PersistenceManager::FirstTryWinsQuestLastValue,
    .finished = PersistenceManager::FirstTryWinsQuestFinished,
    .logPrefix =
        "FirstTryWinsQuest -> UpdateQuestProgress() -> PersistenceManager.FirstTryWinsQuestCurrentValue: "};

// A target of 10 is stored as 600, so progress must come in sixtieths of the target's unit:
// seconds for minutes.
constexpr QuestKind kPlayTimeMinutes{
    .name = kPlayMinutesTask,
    .unit = 60,
    .current = PersistenceManager::PlayTimeMinutesCurrentValue,
    .target = PersistenceManager::PlayTimeMinutesTargetValue,
    .last = PersistenceManager::PlayTimeMinutesLastValue,
    .finished = PersistenceManager::PlayTimeMinutesQuestFinished,
    .logPrefix =
        "PlayTimeMinutesQuest -> UpdateQuestProgress() PersistenceManager.PlayTimeMinutesCurrentValue: "};

}  // namespace

void BaseDailyQuest::StartQuest(const DailyQuest& task) {
  // Clearing `finished` matters too: left set, it would keep the new quest's completion from being
  // reported.
  for (const StoredInt& value : {kind.current, kind.last, kind.finished}) value.Set(0);
  kind.target.Set(task.target * kind.unit);
  // Comes last because it reads back the values just stored.
  InitQuest(task);
}

void BaseDailyQuest::InitQuest(const DailyQuest& task) {
  currentValue = kind.current.Get();
  targetValue = kind.target.Get();
  lastValue = kind.last.Get();
  content = task.taskName;
  circlePosition = task.circlePosition;
}

void BaseDailyQuest::UpdateQuestProgress(int progressValue) {
  // Counted first, so that the check after it sees the new progress.
  Count(progressValue);
  Quests().TrySendDailyQuestsCompletedEvent();
  Log::Info("{}{}", kind.logPrefix, kind.current.Get());
}

void BaseDailyQuest::Count(int progressValue) {
  kind.current.Add(progressValue);
  // The event goes out once. With a target of 3, the step from 2 to 3 sends it; a step to 4 still
  // counts but finds `finished` set.
  if (!IsCompleted() || kind.finished.Get()) return;
  FirebaseManager::SendEvent(
      DailyQuestTaskCompleted{PersistenceManager::DailyQuestStageIndex.Get(), std::string(GetQuestName())});
  kind.finished.Set(1);
}

bool BaseDailyQuest::IsCompleted() const {
  // Without a target it was never started.
  return kind.target.Get() > 0 && kind.current.Get() >= kind.target.Get();
}

void BaseDailyQuest::UpdateLastValue() {
  // Catches up with the snapshot, not the stored count. If the snapshot is 5 and the stored count
  // already 6, the next InitQuest still finds a difference of 1.
  lastValue = currentValue;
  kind.last.Set(lastValue);
}

int BaseDailyQuest::TargetValue() const {
  // Back in the task's own unit: 600 gives 10. An unset target gives 1, never 0.
  return std::max(targetValue / kind.unit, 1);
}

CompletedLevelsQuest::CompletedLevelsQuest() : BaseDailyQuest(kCompletedLevels) {}

FirstTryWinsQuest::FirstTryWinsQuest() : BaseDailyQuest(kFirstTryWins) {}

void FirstTryWinsQuest::Count(int progressValue) {
  if (PersistenceManager::IsFirstTry.Get() == 1) BaseDailyQuest::Count(progressValue);
  // Set whether or not the win counted, so that a level which took several tries does not spoil
  // the next one. It must follow the test above, which reads the old flag.
  PersistenceManager::IsFirstTry.Set(1);
}

PlayTimeMinutesQuest::PlayTimeMinutesQuest() : BaseDailyQuest(kPlayTimeMinutes) {}

}  // namespace tandrel
