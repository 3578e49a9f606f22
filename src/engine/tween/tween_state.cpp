/*
 * Moves tweens through time. `Seek` takes off the delay, finishes the loops that the time has
 * passed and applies the eased progress of the current one. `Apply` then sets a value or, in a
 * sequence, seeks the steps in turn. A callback may end the tween midway, which is why `IsOver` is
 * asked again along the way.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>

#include "engine/core/log.h"

namespace tandrel::detail {
namespace {

// Keeps rounding in the sum of frame times from costing a frame.
constexpr Seconds kTolerance = 10us;
// Finite, so that durations can still be added and compared.
constexpr Seconds kEndless{1e9};

void Run(const Tween::Callback& callback) {
  if (callback) RunGuarded("a tween's callback", callback);
}

}  // namespace

void TweenState::Seek(Seconds time, bool withCallbacks) {
  time -= delay;
  if (IsOver() || time < -kTolerance) return;
  hasStarted = true;

  const auto hasLoopEnded = [&] { return time + kTolerance >= duration * (loop + 1); };
  // Zero duration counts as the last loop, or an endless tween would never leave the `while`
  // below.
  const auto isLastLoop = [&] { return loop + 1 == loops || duration <= 0s; };
  // A long frame can pass several loops. With 3 loops of 1s and a time of 2.5s, the first two get
  // their final values and the third is applied at 0.5.
  while (!IsOver() && hasLoopEnded() && !isLastLoop()) {
    ApplyInLoop(1, withCallbacks);
    if (IsOver()) return;
    ++loop;
    PrepareNextLoop();
  }
  if (IsOver()) return;

  const bool hasEnded = hasLoopEnded();
  ApplyInLoop(hasEnded ? 1 : static_cast<float>(std::max(0.0, time / duration - loop)), withCallbacks);
  if (withCallbacks && !IsOver()) Run(onUpdate);
  if (!hasEnded || IsOver()) return;
  // Set before the callback, so that a handle asked inside it already reports the tween as done.
  isComplete = true;
  if (withCallbacks) Run(onComplete);
}

void TweenState::ApplyInLoop(float progress, bool withCallbacks) {
  const bool isBackwards = loopType == LoopType::Yoyo && loop % 2 == 1;
  Apply(easing(isBackwards ? 1 - progress : progress, duration), withCallbacks);
}

void TweenState::Rewind() {
  elapsed = 0s;
  loop = 0;
  hasStarted = false;
  isComplete = false;
}

void TweenState::Kill() {
  isKilled = true;
}

void TweenState::Complete() {
  if (IsOver() || loops == kForever) return;
  Seek(TotalDuration(), false);
  if (isComplete && target) Run(onComplete);
}

Seconds TweenState::TotalDuration() const {
  return loops == kForever ? kEndless : delay + duration * loops;
}

ValueTween::ValueTween(const Trackable& target, Getter get, Setter set, Value end)
    : TweenState(target), route(Lerp<Value>), get(std::move(get)), set(std::move(set)), end(end) {}

void ValueTween::SetStart(Value value) {
  start = value;
  if (target) set(value);
}

void ValueTween::Rewind() {
  if (hasStarted && start && target) set(*start);
  TweenState::Rewind();
}

void ValueTween::Apply(float progress, bool /*withCallbacks*/) {
  // Read once and kept when rewinding, so later rounds begin from the same value.
  if (!start) start = get();
  set(route(*start, isRelative ? *start + end : end, progress));
}

SequenceTween::SequenceTween(const Trackable& owner) : TweenState(owner) {
  // The default would be `OutQuad`.
  easing = Ease::Linear;
}

void SequenceTween::Insert(Seconds time, const std::shared_ptr<TweenState>& step) {
  step->isStep = true;
  steps.push_back({time, step});
  duration = std::max(duration, time + step->TotalDuration());
}

void SequenceTween::Rewind() {
  PrepareNextLoop();
  TweenState::Rewind();
}

void SequenceTween::Kill() {
  for (const Step& step : steps) step.tween->Kill();
  TweenState::Kill();
}

void SequenceTween::Apply(float progress, bool withCallbacks) {
  // By index, because a callback that inserts a step can reallocate `steps`.
  for (std::size_t i = 0; i < steps.size() && !IsOver(); ++i) {
    steps[i].tween->Seek(duration * progress - steps[i].start, withCallbacks);
  }
}

// Backwards, so that a property which several steps change ends on its first start value.
void SequenceTween::PrepareNextLoop() {
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) step->tween->Rewind();
}

}  // namespace tandrel::detail
