#pragma once

#include <optional>
#include <string>
#include <vector>

#include "puzzle/content/category_data.h"
#include "puzzle/content/daily_quest_stages.h"
#include "puzzle/content/level_data.h"
#include "puzzle/content/reward_data.h"

// The one reader of the puzzle content. A file that is absent or not JSON is logged as an error and gives an
// empty record.
namespace tandrel::DataLoader {

inline constexpr int kLastLevel = 1000;
// After the last level, those from this one on are played again in turn.
inline constexpr int kFirstRepeatedLevel = 201;
inline constexpr int kLastDailyLevel = 59;

// The names of the resources, such as "Levels/00007_Level".
std::string LevelResource(int number);
std::string DailyLevelResource(int id);
std::string TemplateResource(int id);

// A playable level in the remote configuration comes first, then the player's own levels folder.
LevelData LoadLevelData(int levelNo);
LevelData LoadDailyLevelData(int id);
LevelData LoadLevelTemplateData(int id);

// Reads the file every time.
CategoryData LoadCategoryData(const std::string& categoryId);
// These read a file once a run.
CategoryData GetCategoryData(const std::string& id);
WordData GetWordData(const std::string& id);
// Reads the file afresh, also for the two above.
CategoryData GetCategoryDataForEditor(const std::string& id);

// Nine rows of four, the board's bottom row first.
TextGrid GetGridOfDataReverse(const std::vector<std::string>& data);

std::vector<RewardProgress> ReadRewardsJson();
std::optional<DailyQuestStages> LoadDailyQuestsData();

}  // namespace tandrel::DataLoader
