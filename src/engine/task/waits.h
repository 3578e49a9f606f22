#pragma once

#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/task/task.h"

namespace tandrel {

class NextFrame {
 public:
  bool IsDone() const { return Time::Frame() > frame; }

 private:
  std::int64_t frame = Time::Frame();
};

// Game time, counted from the moment the delay is made. It lasts at least until the next frame.
class Delay {
 public:
  explicit Delay(Seconds duration) : end(Time::Now() + duration - kTolerance) {}
  bool IsDone() const { return Time::Now() >= end && nextFrame.IsDone(); }

 private:
  // Keeps rounding in the sum of frame times from costing a frame.
  static constexpr Seconds kTolerance = 10us;

  Seconds end;
  NextFrame nextFrame;
};

// Does not wait at all when the condition already holds.
template <typename Condition>
class WaitUntil {
 public:
  explicit WaitUntil(Condition condition) : condition(std::move(condition)) {}
  bool IsDone() { return static_cast<bool>(condition()); }

 private:
  Condition condition;
};

// Gives the index of the wait that ended first; the others are left alone.
//
//   if (co_await FirstOf(answer, Delay(5s)) == 1) ...timed out...
template <Pollable... Waits>
class FirstOf {
 public:
  explicit FirstOf(Waits... waits) : waits(std::move(waits)...) {}

  bool IsDone() {
    index = 0;
    return std::apply([this](auto&... wait) { return ((wait.IsDone() || (++index, false)) || ...); }, waits);
  }
  int Result() const { return index; }

 private:
  std::tuple<Waits...> waits;
  int index = 0;
};

// Cancels its tokens when it is told to, and when it is destroyed.
class CancellationSource : public Trackable {
 public:
  void Cancel() { EndLife(); }
};

class CancellationToken {
 public:
  // A token that is never cancelled.
  CancellationToken() = default;
  CancellationToken(const CancellationSource& source) : source(source), hasSource(true) {}

  bool IsCancelled() const { return hasSource && !source; }

 private:
  Ref<const CancellationSource> source;
  bool hasSource = false;
};

// Waits like `wait`, but throws `Cancelled` as soon as the token is cancelled.
template <Pollable Wait>
class Cancellable {
 public:
  Cancellable(Wait wait, CancellationToken token) : wait(std::move(wait)), token(std::move(token)) {}

  bool IsDone() { return token.IsCancelled() || wait.IsDone(); }
  auto Result() {
    if (token.IsCancelled()) throw Cancelled{};
    if constexpr (requires { wait.Result(); }) return wait.Result();
  }

 private:
  Wait wait;
  CancellationToken token;
};

}  // namespace tandrel
