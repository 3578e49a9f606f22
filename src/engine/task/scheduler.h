#pragma once

#include <memory>
#include <vector>

#include "engine/task/task.h"

namespace tandrel {

enum class TaskKind {
  // Ends when its owner is deactivated.
  Routine,
  // Ends when its owner is destroyed.
  Spawned,
};

// Holds the running tasks and resumes them in the order in which they began.
class Scheduler {
 public:
  TaskHandle Start(Task<> task, const Trackable& owner, TaskKind kind);
  void StopRoutines(const Trackable& owner);
  void StopAll();

  void ResumeDueTasks();
  // Unwinds whatever belongs to destroyed objects. It must run before their memory is freed.
  void UnwindOrphans();

 private:
  std::vector<std::shared_ptr<detail::RunningTask>> tasks;
};

// Runs a task for as long as `owner` lives.
TaskHandle Spawn(const Trackable& owner, Task<> task);

}  // namespace tandrel
