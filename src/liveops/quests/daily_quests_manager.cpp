/*
 * Feeds play from the levels into the day's three quests and answers what the rest of the game
 * asks about them: which quest sits on a ring, how far the day has come, whether it is done.
 * Starting and restoring a stage share one path, which picks the stage table once and gives each
 * quest the task under its name at the stored stage index. That index must therefore move before a
 * stage is started.
 */
#include "liveops/quests/daily_quests_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "puzzle/content/data_loader.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/level/game_timer.h"
#include "services/analytics/menu_events.h"
#include "services/firebase_manager.h"
#include "services/remote_config.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

using PersistenceManager::DailyQuestStageIndex;

// Remote data has to pass `FindFault`, and so does the default table that stands in when there is
// no remote value. The shipped stages come in only after a fault.
DailyQuestStages ChooseStages() {
  DailyQuestStages table =
      FirebaseManager::Instance()->RemoteConfig().dailyQuests.value_or(DailyQuestStages{});
  const auto fault = FindFault(table);
  if (!fault) return table;
  Log::Error("Unusable daily quest data ({}); the shipped stages are used.", *fault);
  return DataLoader::LoadDailyQuestsData().value_or(DailyQuestStages{});
}

}  // namespace

void DailyQuestsManager::CountWin() {
  if (const auto manager = Find()) {
    manager->GetQuest<CompletedLevelsQuest>().UpdateQuestProgress(1);
    manager->GetQuest<FirstTryWinsQuest>().UpdateQuestProgress(1);
  }
}

void DailyQuestsManager::CountPlayTime() {
  if (const auto manager = Find()) {
    manager->GetQuest<PlayTimeMinutesQuest>().UpdateQuestProgress(
        ReferenceHolder::GameManager->Timer().TakeUncountedSeconds());
  }
}

void DailyQuestsManager::OnApplicationQuit() {
  if (!ReferenceHolder::UIManager->IsGameScene()) return;
  // Quitting in the middle of a level spoils the first try, so the next win does not count for
  // that quest.
  PersistenceManager::IsFirstTry.Set(0);
  CountPlayTime();
}

void DailyQuestsManager::StartDailyQuestsStage() {
  // This flag guards the IQ point, while the similarly named `DailyQuestsFinished` guards the
  // completion event. Both must be cleared for the new stage to award and report again.
  PersistenceManager::IsDailyQuestsFinished.Set(0);
  PersistenceManager::CurrentBrainPartIndex.Set(0);
  PersistenceManager::DailyQuestsFinished.Set(0);
  HandOutTasks(&BaseDailyQuest::StartQuest);
}

void DailyQuestsManager::InitDailyQuestsStage() {
  HandOutTasks(&BaseDailyQuest::InitQuest);
}

// `take` is either the start, which begins afresh, or the restore. A quest without a task at this
// index is left as it was.
void DailyQuestsManager::HandOutTasks(void (BaseDailyQuest::*take)(const DailyQuest&)) {
  if (!dailyQuestsData) dailyQuestsData = ChooseStages();
  for (BaseDailyQuest* quest : dailyQuests) {
    if (const DailyQuest* task =
            FindTask(*dailyQuestsData, DailyQuestStageIndex.Get(), quest->GetQuestName())) {
      (quest->*take)(*task);
    }
  }
}

void DailyQuestsManager::IncreaseDailyQuestStageIndex() {
  DailyQuestStageIndex.Add(1);
}

void DailyQuestsManager::DecreaseDailyQuestStageIndex() {
  // Stage 1 is the floor, however many days are missed.
  if (DailyQuestStageIndex.Get() > 1) DailyQuestStageIndex.Add(-1);
}

BaseDailyQuest* DailyQuestsManager::GetQuestByCirclePosition(std::string_view circlePosition) {
  const auto quest = std::ranges::find(dailyQuests, circlePosition, &BaseDailyQuest::CirclePosition);
  return quest == dailyQuests.end() ? nullptr : *quest;
}

bool DailyQuestsManager::AreDailyQuestsCompleted() const {
  return std::ranges::all_of(dailyQuests, &BaseDailyQuest::IsCompleted);
}

float DailyQuestsManager::GetTotalProgressPercentage() const {
  constexpr int kShares = 3;
  float sum = 0;
  for (const BaseDailyQuest* quest : dailyQuests) {
    const int target = quest->TargetValue();
    // Clamping keeps a quest beyond its target from making up for another. With 5/5, 1/3 and 10/20
    // the shares are 1/3, 1/9 and 1/6, about 61 percent in all. The product is 64-bit so that a
    // huge target can't overflow.
    sum += static_cast<float>(std::clamp(quest->CurrentValue(), 0, target)) /
           static_cast<float>(std::int64_t{target} * kShares);
  }
  return sum * 100;
}

void DailyQuestsManager::TrySendDailyQuestsCompletedEvent() const {
  // The event carries the stage index as it stands now, so this has to run before the stage moves.
  if (PersistenceManager::DailyQuestsFinished.Get() || !AreDailyQuestsCompleted()) return;
  FirebaseManager::SendEvent(
      DailyQuestCompleted{DailyQuestStageIndex.Get(), PersistenceManager::PlayerIQ.Get()});
  PersistenceManager::DailyQuestsFinished.Set(1);
}

DailyQuestsManager& Quests() {
  return *DailyQuestsManager::Instance();
}

BaseDailyQuest* QuestOfRing(std::size_t ring) {
  return Quests().GetQuestByCirclePosition(kCirclePositions.at(ring));
}

}  // namespace tandrel
