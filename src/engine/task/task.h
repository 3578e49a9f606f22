#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace tandrel {

// Thrown out of a wait to unwind a task that can't go on. Uncaught, it ends the task without a word. It is
// deliberately not a `std::exception`, so that handlers of ordinary errors let it pass.
struct Cancelled {};

// Anything with `IsDone()` can be awaited: the task looks once a frame. If it also has `Result()`, that is
// the value of the `co_await`.
template <typename T>
concept Pollable = requires(T& wait) {
  { wait.IsDone() } -> std::same_as<bool>;
};

namespace detail {

struct RunningTask;

struct PromiseBase {
  PromiseBase() = default;
  // A member coroutine must not outlive its object, even when a task of another owner awaits it.
  template <typename Self, typename... Args>
    requires std::derived_from<Self, Trackable>
  explicit PromiseBase(Self& object, Args&... /*args*/) : self(object), hasSelf(true) {}

  struct FinalAwaiter {
    std::coroutine_handle<> next;
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> /*done*/) const noexcept { return next; }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {continuation}; }
  void unhandled_exception() { error = std::current_exception(); }

  RunningTask* running = nullptr;
  PromiseBase* caller = nullptr;
  std::coroutine_handle<> continuation = std::noop_coroutine();
  std::exception_ptr error;
  Ref<const Trackable> self;
  bool hasSelf = false;
};

template <typename T>
struct ResultSlot {
  void return_value(T result) { value.emplace(std::move(result)); }
  T Take() { return std::move(*value); }
  std::optional<T> value;
};

template <>
struct ResultSlot<void> {
  void return_void() {}
  void Take() {}
};

// The place where a task stands still.
class Suspension {
 public:
  virtual bool IsOver() = 0;

  PromiseBase* promise = nullptr;
  std::coroutine_handle<> coroutine;
  bool isCancelled = false;

 protected:
  ~Suspension() = default;
  void Park(PromiseBase& waiting, std::coroutine_handle<> handle);
};

template <Pollable Wait>
class PollAwaiter final : public Suspension {
 public:
  explicit PollAwaiter(Wait wait) : wait(std::move(wait)) {}

  bool IsOver() override { return wait.IsDone(); }
  bool await_ready() { return wait.IsDone(); }
  template <std::derived_from<PromiseBase> Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) {
    Park(handle.promise(), handle);
  }
  auto await_resume() {
    if (isCancelled) throw Cancelled{};
    if constexpr (requires { wait.Result(); }) return wait.Result();
  }

 private:
  Wait wait;
};

}  // namespace detail

template <Pollable Wait>
auto operator co_await(Wait wait) {
  return detail::PollAwaiter<Wait>(std::move(wait));
}

// A timed flow. It begins when it is awaited or given an owner (`Component::StartRoutine`, `Spawn`), and
// then runs at once up to its first wait. Stopping it destroys its locals, so guards are released.
//
// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle after a wait.
template <typename T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::PromiseBase, detail::ResultSlot<T> {
    using PromiseBase::PromiseBase;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (handle) handle.destroy();
  }

  bool await_ready() const noexcept { return false; }
  template <std::derived_from<detail::PromiseBase> Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
    handle.promise().running = caller.promise().running;
    handle.promise().caller = &caller.promise();
    handle.promise().continuation = caller;
    return handle;
  }
  T await_resume() {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
    return handle.promise().Take();
  }

 private:
  friend class Scheduler;

  explicit Task(std::coroutine_handle<promise_type> handle) : handle(handle) {}

  std::coroutine_handle<promise_type> handle;
};

// Watches a task that has an owner. Dropping the handle leaves the task running; awaiting it waits for the
// task's end, however that comes.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<detail::RunningTask> task) : task(std::move(task)) {}

  bool IsDone() const;
  // A task that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<detail::RunningTask> task;
};

}  // namespace tandrel
