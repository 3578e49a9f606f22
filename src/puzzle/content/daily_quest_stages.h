#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tandrel {

inline constexpr int kQuestStageCount = 5;
inline constexpr std::string_view kFirstWinTask = "first_win";
inline constexpr std::string_view kCompleteLevelsTask = "complete_levels";
inline constexpr std::string_view kPlayMinutesTask = "play_minutes";
inline constexpr std::array<std::string_view, 3> kCirclePositions{"outer", "middle", "inner"};

struct DailyQuest {
  std::string taskType;
  std::string taskName;
  int target = 0;
  std::string circlePosition;
};

struct DailyQuests {
  std::vector<DailyQuest> tasks;
};

struct DailyQuestStages {
  std::vector<DailyQuests> stages;
};

// The stage's first task of that type, if it has one. Stages count from 1, and all beyond the last play the
// last.
const DailyQuest* FindTask(const DailyQuestStages& table, int stageIndex, std::string_view taskType);
// Why the table can't be played. Every stage needs a task of each type, with a target, on a ring of its own.
std::optional<std::string> FindFault(const DailyQuestStages& table);

void ReadFields(const nlohmann::json& json, DailyQuest& task);
void ReadFields(const nlohmann::json& json, DailyQuests& stage);
void ReadFields(const nlohmann::json& json, DailyQuestStages& table);

}  // namespace tandrel
