#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "foundation/singleton.h"
#include "liveops/quests/quest.h"

namespace tandrel {

// The three quests of the stage that the player is on.
class DailyQuestsManager : public Singleton<DailyQuestsManager> {
 public:
  // For the level flow. Both do nothing outside the main scene.
  static void CountWin();
  // Hands over those seconds of the level's stopwatch that have not been counted yet.
  static void CountPlayTime();

  void StartDailyQuestsStage();
  // Restores the running stage from the store.
  void InitDailyQuestsStage();
  static void IncreaseDailyQuestStageIndex();
  static void DecreaseDailyQuestStageIndex();

  Quest* GetQuestByCirclePosition(std::string_view circlePosition);
  bool AreDailyQuestsCompleted() const;
  // From 0 to 100, of which each quest gives up to a third.
  double GetTotalProgressPercentage(int (Quest::*value)() const = &Quest::CurrentValue) const;

  Event<> onStageStarted;

 private:
  void OnApplicationQuit() override;

  void HandOutTasks(void (Quest::*take)(const DailyQuest&));
  void AddProgress(const QuestKind& kind, int amount);
  void TrySendDailyQuestsCompletedEvent() const;

  std::array<Quest, 3> dailyQuests{Quest(CompletedLevelsQuest), Quest(FirstTryWinsQuest),
                                   Quest(PlayTimeMinutesQuest)};
  // Chosen at the first use, since remote values don't change during a run.
  std::optional<DailyQuestStages> dailyQuestsData;
};

}  // namespace tandrel
