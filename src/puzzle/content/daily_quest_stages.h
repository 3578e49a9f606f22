#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tandrel {

struct DailyQuest {
  // "first_win", "complete_levels" or "play_minutes".
  std::string taskType;
  std::string taskName;
  int target = 0;
  // "outer", "middle" or "inner".
  std::string circlePosition;
};

struct DailyQuests {
  std::vector<DailyQuest> tasks;
};

struct DailyQuestStages {
  std::vector<DailyQuests> stages;
};

void ReadFields(const nlohmann::json& json, DailyQuest& task);
void ReadFields(const nlohmann::json& json, DailyQuests& stage);
void ReadFields(const nlohmann::json& json, DailyQuestStages& table);

}  // namespace tandrel
