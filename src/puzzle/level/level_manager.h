#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "liveops/daily_challenges/daily_challenges_progress.h"

namespace tandrel {

struct LevelData;

// Keeps the player's place in the levels, and the records of the levels that were loaded last.
class LevelManager : public Component {
 public:
  static constexpr int kHintBoosterLevel = 2;
  static constexpr int kShuffleBoosterLevel = 4;

  LevelManager();
  ~LevelManager() override;

  // The number of the next normal level to play.
  int GetCurrentLevelId() const;
  // A date keeps the number that it was first given.
  int GetDailyLevelId(DateTime date);

  const LevelData& LoadLevelData(int levelNo);
  const LevelData& LoadDailyLevelData(int id);
  const LevelData& GetCurrentLevelData() const { return *levelData; }
  const LevelData& DailyLevelData() const { return *dailyLevelData; }

  // Reports the milestones that count when a normal level starts.
  void CheckLevelEvents() const;
  // No level may be entered before this holds.
  bool IsLevelsFolderSet() const { return isLevelsFolderSet; }

  DailyChallengesProgress dailyChallengesProgress;

 private:
  void Awake() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override { dailyChallengesProgress.Save(); }
  Task<> ChooseLevelsFolder();

  std::unique_ptr<LevelData> levelData;
  std::unique_ptr<LevelData> dailyLevelData;
  bool isLevelsFolderSet = false;
};

}  // namespace tandrel
