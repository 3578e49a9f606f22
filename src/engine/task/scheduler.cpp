/*
 * Runs coroutine tasks by polling. A task and the subtasks it awaits share one `RunningTask`,
 * whose `suspension` points to the innermost wait. `ResumeDueTasks` asks that wait whether it is
 * over and resumes the coroutine there. Ended tasks stay in the list, marked as stopped, until
 * that method sweeps them out.
 */
#include "engine/task/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/engine.h"

namespace tandrel {
namespace detail {

struct RunningTask {
  RunningTask(Task<> task, const Trackable& owner, TaskKind kind)
      : task(std::move(task)), owner(owner), ownerType(typeid(owner)), kind(kind) {}

  // A coroutine that reaches another wait sets `suspension` again through `Park`, so null after
  // the run means that the task has ended. `isExecuting` must be false before `Stop`, which would
  // otherwise only set the mark.
  void Resume(std::coroutine_handle<> coroutine) {
    suspension = nullptr;
    isExecuting = true;
    coroutine.resume();
    isExecuting = false;
    if (!suspension) ReportError(root->error);
    if (!suspension || isStopped) Stop();
  }

  void Stop() {
    isStopped = true;
    // A running coroutine can't be destroyed; `Resume` finishes the job once it stands still.
    if (isExecuting) return;
    suspension = nullptr;
    // Moved out first, because destroying the locals may come back here.
    const std::optional<Task<>> ended = std::move(task);
    // A moved-from optional still holds a value. Emptying it leaves a nested `Stop` nothing to
    // destroy.
    task.reset();
  }

  void ReportError(const std::exception_ptr& error) const {
    if (!error) return;
    try {
      std::rethrow_exception(error);
    } catch (const Cancelled&) {
      return;
    } catch (const std::exception& exception) {
      Log::Exception(exception, "a task of " + TypeName(ownerType));
    }
  }

  // Looks at the innermost coroutine and all its callers. `hasSelf` tells a lost object from a
  // coroutine that never had one.
  bool RunsOnDestroyedObject() const {
    for (const PromiseBase* frame = suspension->promise; frame; frame = frame->caller) {
      if (frame->hasSelf && !frame->self) return true;
    }
    return false;
  }

  void UnwindIfOrphaned() {
    if (!owner) Stop();
    // `Cancelled` is thrown at the innermost wait. A caller may catch it and wait again, so this
    // repeats until no frame belongs to a destroyed object or the task ends.
    while (suspension && RunsOnDestroyedObject()) {
      suspension->isCancelled = true;
      Resume(suspension->coroutine);
    }
  }

  bool IsDue() {
    if (!suspension || suspendedInFrame == Time::Frame()) return false;
    try {
      // The check itself may stop this task and clear `suspension`, which the caller is about to
      // use.
      return suspension->IsOver() && suspension;
    } catch (const std::exception&) {
      ReportError(std::current_exception());
      Stop();
      return false;
    }
  }

  std::optional<Task<>> task;
  PromiseBase* root = nullptr;
  Ref<const Trackable> owner;
  // Taken at the start, because the owner may be gone when an error is logged.
  const std::type_info& ownerType;
  TaskKind kind;
  Suspension* suspension = nullptr;
  std::int64_t suspendedInFrame = 0;
  bool isExecuting = false;
  bool isStopped = false;
};

void Suspension::Park(PromiseBase& waiting, std::coroutine_handle<> handle) {
  promise = &waiting;
  coroutine = handle;
  waiting.running->suspension = this;
  waiting.running->suspendedInFrame = Time::Frame();
}

}  // namespace detail

bool TaskHandle::IsDone() const {
  const auto running = task.lock();
  return !running || running->isStopped;
}

void TaskHandle::Stop() {
  if (const auto running = task.lock()) running->Stop();
}

TaskHandle Scheduler::Start(Task<> task, const Trackable& owner, TaskKind kind) {
  // The task is dropped without having run, and the empty handle counts as done.
  if (!owner.IsAlive()) return {};
  // Read before the move, which empties the task's own handle.
  const auto coroutine = task.handle;
  const auto running = std::make_shared<detail::RunningTask>(std::move(task), owner, kind);
  running->root = &coroutine.promise();
  // `Park` needs this pointer at the first wait, so it is set before the coroutine runs.
  running->root->running = running.get();
  tasks.push_back(running);
  running->Resume(coroutine);
  return TaskHandle(running);
}

// The loops below go by index, because the tasks that they touch may start others.

void Scheduler::StopRoutines(const Trackable& owner) {
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (tasks[i]->kind == TaskKind::Routine && tasks[i]->owner == &owner) tasks[i]->Stop();
  }
}

void Scheduler::StopAll() {
  // Reads the size anew each time, so tasks started during the unwinding are stopped as well.
  for (std::size_t i = 0; i < tasks.size(); ++i) tasks[i]->Stop();
}

void Scheduler::ResumeDueTasks() {
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    // Refers to the task, not to its slot, so it holds when the list grows.
    detail::RunningTask& task = *tasks[i];
    task.UnwindIfOrphaned();
    if (task.IsDue()) task.Resume(task.suspension->coroutine);
  }
  // Entries leave the list only here, after the loop, so the indices used by the other loops stay
  // right.
  std::erase_if(tasks, [](const auto& task) { return task->isStopped; });
}

void Scheduler::UnwindOrphans() {
  for (std::size_t i = 0; i < tasks.size(); ++i) tasks[i]->UnwindIfOrphaned();
}

TaskHandle Spawn(const Trackable& owner, Task<> task) {
  return Engine::Current().Tasks().Start(std::move(task), owner, TaskKind::Spawned);
}

}  // namespace tandrel
