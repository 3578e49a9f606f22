#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <tuple>

#include "foundation/singleton.h"
#include "liveops/quests/base_daily_quest.h"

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

  template <typename Quest>
  Quest& GetQuest() {
    return std::get<Quest>(quests);
  }
  BaseDailyQuest* GetQuestByCirclePosition(std::string_view circlePosition);
  bool AreDailyQuestsCompleted() const;
  // From 0 to 100, of which each quest gives up to a third.
  float GetTotalProgressPercentage() const;

  // Once a stage, when its last quest is completed.
  void TrySendDailyQuestsCompletedEvent() const;

 private:
  void OnApplicationQuit() override;

  void HandOutTasks(void (BaseDailyQuest::*take)(const DailyQuest&));

  std::tuple<CompletedLevelsQuest, FirstTryWinsQuest, PlayTimeMinutesQuest> quests;
  const std::array<BaseDailyQuest*, 3> dailyQuests{
      &GetQuest<CompletedLevelsQuest>(), &GetQuest<FirstTryWinsQuest>(), &GetQuest<PlayTimeMinutesQuest>()};
  // Chosen at the first use, since remote values don't change during a run.
  std::optional<DailyQuestStages> dailyQuestsData;
};

// That of the running scene. Throws `EmptyReference` in a scene without one.
DailyQuestsManager& Quests();

// The quest of the outer (0), the middle or the inner ring. None only when the game's own quest data is
// missing.
BaseDailyQuest* QuestOfRing(std::size_t ring);

}  // namespace tandrel
