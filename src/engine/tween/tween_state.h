#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace tandrel::detail {

// What all tweens share: the clock, with its delay, loops and callbacks.
class TweenState {
 public:
  explicit TweenState(const Trackable& target) : target(target) {}
  virtual ~TweenState() = default;

  // Moves forwards to a time counted from before the delay.
  void Seek(Seconds time, bool withCallbacks = true);
  // Goes back to before the delay and to the start value, for another round of its sequence.
  virtual void Rewind();
  virtual void Kill();
  void Complete();

  bool IsOver() const { return isKilled || isComplete || !target; }
  Seconds TotalDuration() const;

  Ref<const Trackable> target;
  Seconds duration{0};
  Seconds delay{0};
  Seconds elapsed{0};
  Easing easing;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::string id;
  Tween::Callback onUpdate;
  Tween::Callback onComplete;
  // A sequence drives it, not the frame.
  bool isStep = false;

 protected:
  virtual void Apply(float progress, bool withCallbacks) = 0;
  virtual void PrepareNextLoop() {}

  bool hasStarted = false;

 private:
  void ApplyInLoop(float progress, bool withCallbacks);

  int loop = 0;
  bool isComplete = false;
  bool isKilled = false;
};

// Changes a property of one or two numbers.
class ValueTween : public TweenState {
 public:
  using Value = Vec2;
  using Getter = std::function<Value()>;
  using Setter = std::function<void(Value)>;
  // Gives the value for an eased progress; a straight line unless replaced.
  using Route = std::function<Value(Value from, Value to, float progress)>;

  ValueTween(const Trackable& target, Getter get, Setter set, Value end);

  void SetStart(Value value);
  void Rewind() override;

  Route route;
  bool isRelative = false;

 private:
  void Apply(float progress, bool withCallbacks) override;

  Getter get;
  Setter set;
  Value end;
  std::optional<Value> start;
};

class SequenceTween : public TweenState {
 public:
  explicit SequenceTween(const Trackable& owner);

  void Insert(Seconds time, const std::shared_ptr<TweenState>& step);
  void Rewind() override;
  void Kill() override;

  // Where `Tween::With` puts its step.
  Seconds lastStepStart{0};

 private:
  struct Step {
    Seconds start;
    std::shared_ptr<TweenState> tween;
  };

  void Apply(float progress, bool withCallbacks) override;
  void PrepareNextLoop() override;

  std::vector<Step> steps;
};

}  // namespace tandrel::detail
