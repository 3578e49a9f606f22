#include "puzzle/content/daily_quest_stages.h"

#include "engine/core/json.h"

namespace tandrel {

void ReadFields(const Json& json, DailyQuest& task) {
  ReadField(json, "task_type", task.taskType);
  ReadField(json, "task_name", task.taskName);
  ReadField(json, "target", task.target);
  ReadField(json, "circle_position", task.circlePosition);
}

void ReadFields(const Json& json, DailyQuests& stage) {
  ReadField(json, "tasks", stage.tasks);
}

void ReadFields(const Json& json, DailyQuestStages& table) {
  ReadField(json, "stages", table.stages);
}

}  // namespace tandrel
