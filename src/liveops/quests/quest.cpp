/*
 * Keeps a quest's progress in the store, and beside it the copy that the widget reads. New
 * progress reaches only the store, and the copy catches up at the next `InitQuest`.
 */
#include "liveops/quests/quest.h"

#include <algorithm>

#include "engine/core/log.h"
#include "services/analytics/menu_events.h"
#include "services/firebase_manager.h"

namespace tandrel {

void Quest::StartQuest(const DailyQuest& task) {
  for (const StoredInt& value : {kind.current, kind.last, kind.finished}) value.Set(0);
  // With a unit of 60, a target of 5 is stored as 300 and shown as 5 again.
  kind.target.Set(task.target * kind.unit);
  InitQuest(task);
}

void Quest::InitQuest(const DailyQuest& task) {
  currentValue = kind.current.Get();
  targetValue = kind.target.Get();
  lastValue = kind.last.Get();
  content = task.taskName;
  circlePosition = task.circlePosition;
}

void Quest::UpdateQuestProgress(int progressValue) {
  if (!kind.countsOnlyFirstTries || PersistenceManager::IsFirstTry.Get() == 1) {
    kind.current.Add(progressValue);
    // Progress goes on arriving beyond the target, so the stored flag is what keeps the report to
    // one.
    if (IsCompleted() && !kind.finished.Get()) {
      FirebaseManager::SendEvent(
          DailyQuestTaskCompleted{PersistenceManager::DailyQuestStageIndex.Get(), std::string(kind.name)});
      kind.finished.Set(1);
    }
  }
  // Set even when the win didn't count, so a failure spoils one win and not those after it.
  if (kind.countsOnlyFirstTries) PersistenceManager::IsFirstTry.Set(1);
  Log::Info("{}{}", kind.logPrefix, kind.current.Get());
}

bool Quest::IsCompleted() const {
  // Without a target it was never started.
  return kind.target.Get() > 0 && kind.current.Get() >= kind.target.Get();
}

void Quest::UpdateLastValue() {
  lastValue = currentValue;
  kind.last.Set(lastValue);
}

int Quest::TargetValue() const {
  // Callers divide by this, so a quest without a target must not give 0.
  return std::max(targetValue / kind.unit, 1);
}

}  // namespace tandrel
