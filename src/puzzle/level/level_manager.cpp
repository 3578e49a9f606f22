/*
 * Hands out level numbers and loads level records into two slots, one for normal and one for daily
 * levels. Loading overwrites the slot in place, so a reference from an earlier load shows the new
 * level.
 */
#include "puzzle/level/level_manager.h"

#include <algorithm>

#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "puzzle/content/data_loader.h"
#include "services/ab_tests/ab_test_manager.h"
#include "services/adjust_manager.h"

namespace tandrel {
namespace {

constexpr int kDailyLevelCycle = DataLoader::kLastDailyLevel + 1;
constexpr int kMilestoneLevel = 10;

}  // namespace

LevelManager::LevelManager()
    : levelData(std::make_unique<LevelData>()), dailyLevelData(std::make_unique<LevelData>()) {
  ReferenceHolder::LevelManager = *this;
}

LevelManager::~LevelManager() = default;

void LevelManager::Awake() {
  Spawn(ChooseLevelsFolder());
}

void LevelManager::OnApplicationPause(bool isPaused) {
  // A paused app can be killed without a quit call, so progress is saved here too.
  if (isPaused) dailyChallengesProgress.Save();
}

Task<> LevelManager::ChooseLevelsFolder() {
  // The flag is set last, so whoever sees it finds the folder chosen.
  co_await WaitUntil([] { return ABTestManager::Instance()->IsInitialized(); });
  PersistenceManager::LevelsFolder.Set("");
  isLevelsFolderSet = true;
}

int LevelManager::GetCurrentLevelId() const {
  return PersistenceManager::PlayerLevel.Get();
}

int LevelManager::GetDailyLevelId(DateTime date) {
  if (const int started = dailyChallengesProgress.GetStartedLevel(date); started > 0) return started;

  const int next = PersistenceManager::DailyLevel.Get();
  dailyChallengesProgress.AddToStartedDateLevels(date, next);
  PersistenceManager::DailyLevel.Add(1);
  return next;
}

const LevelData& LevelManager::LoadLevelData(int levelNo) {
  return *levelData = DataLoader::LoadLevelData(levelNo);
}

const LevelData& LevelManager::LoadDailyLevelData(int id) {
  // Were the last daily level 100, the cycle would be 101: id 100 loads 100, while 101 wraps to 0
  // and is raised to 1.
  return *dailyLevelData = DataLoader::LoadDailyLevelData(std::max(1, id % kDailyLevelCycle));
}

void LevelManager::CheckLevelEvents() const {
  if (GetCurrentLevelId() == kMilestoneLevel) AdjustManager::SendAdjustEvent(AdjustEventName::LevelReached10);
}

}  // namespace tandrel
