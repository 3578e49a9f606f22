/*
 * Finds, checks and reads the tasks of the daily quest stages. FindFault looks tasks up through
 * FindTask, so it judges the same task that a later lookup returns. Further tasks of the same type
 * in a stage are neither checked nor returned.
 */
#include "puzzle/content/daily_quest_stages.h"

#include <algorithm>
#include <limits>
#include <set>

#include <fmt/core.h>

#include "engine/core/json.h"

namespace tandrel {
namespace {

// Minutes are stored as seconds.
constexpr int kMaxTarget = std::numeric_limits<int>::max() / 60;

}  // namespace

const DailyQuest* FindTask(const DailyQuestStages& table, int stageIndex, std::string_view taskType) {
  // Stage 7 of 5 becomes row 4, the last, and stage 0 becomes row 0.
  const int row = std::clamp(stageIndex, 1, kQuestStageCount) - 1;
  // A table can be shorter than the stage count until FindFault has passed it: with 3 stages,
  // stage 4 asks for row 3 and gets null.
  if (row >= std::ssize(table.stages)) return nullptr;
  const auto& tasks = table.stages[row].tasks;
  const auto task = std::ranges::find(tasks, taskType, &DailyQuest::taskType);
  return task == tasks.end() ? nullptr : &*task;
}

// Returns the first fault it meets, or none for a table that can be played.
std::optional<std::string> FindFault(const DailyQuestStages& table) {
  // Checked first, so that a null task further down can only mean that the stage lacks it.
  if (std::ssize(table.stages) < kQuestStageCount) return fmt::format("it needs {} stages", kQuestStageCount);
  for (int stage = 1; stage <= kQuestStageCount; ++stage) {
    std::set<std::string> takenRings;
    for (const std::string_view type : {kCompleteLevelsTask, kFirstWinTask, kPlayMinutesTask}) {
      const DailyQuest* task = FindTask(table, stage, type);
      if (!task) return fmt::format("stage {} has no {} task", stage, type);
      // The upper limit holds for every type, not only for minutes, so that a target times 60
      // still fits an int.
      if (task->target < 1 || task->target > kMaxTarget) {
        return fmt::format("stage {} has a target of {}", stage, task->target);
      }
      const std::string& ring = task->circlePosition;
      if (std::ranges::count(kCirclePositions, ring) == 0) return "Unknown CirclePosition: " + ring;
      // `second` is false when the ring is already in the set. Three types on three rings without
      // a repeat means that each ring is used once.
      if (!takenRings.insert(ring).second)
        return fmt::format("stage {} has two tasks on the {} ring", stage, ring);
    }
  }
  return std::nullopt;
}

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
