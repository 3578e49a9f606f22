#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/tween/easing.h"

namespace tandrel {

class Node;

namespace detail {
class TweenState;
}

enum class LoopType {
  Restart,
  // Every other loop runs backwards. Not for sequences.
  Yoyo,
};

inline constexpr int kForever = -1;

// A handle to a tween or to a sequence of them; see "engine/tween/tweens.h" for making them. A tween plays
// by itself from the frame's tween phase on, reads its start value when it begins, and dies with its target.
// Awaiting one waits until it completes or is killed. Everything is harmless on an empty or finished handle.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> state) : state(std::move(state)) {}

  // Settings. Give them before the tween goes into a sequence.
  Tween Delayed(Seconds delay) const;
  // On a sequence this bends its whole timeline, which is linear otherwise.
  Tween Eased(Easing easing) const;
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  // The end value is an amount to add to the start value.
  Tween Relative() const;
  // Sets the start value, and applies it at once.
  Tween From(float value) const { return From(Vec2{value}); }
  Tween From(Vec2 value) const;
  Tween WithId(std::string id) const;
  Tween OnUpdate(Callback callback) const;
  Tween OnComplete(Callback callback) const;

  // Building a sequence. A step whose target is gone is skipped, and the sequence goes on.
  // Starts when everything before it has ended.
  Tween Then(const Tween& step) const;
  // Starts together with the last `Then`, `Wait` or `Call`.
  Tween With(const Tween& step) const;
  // Starts at a time of its own.
  Tween At(Seconds time, const Tween& step) const;
  Tween Wait(Seconds interval) const;
  Tween Call(Callback callback) const;

  void Kill() const;
  // Jumps to the end. Of the callbacks, only this tween's own `OnComplete` runs, so that what it cleans up is
  // not left behind. An endless loop plays on.
  void Complete() const;

  // Whether the handle was ever given a tween.
  explicit operator bool() const { return state != nullptr; }
  bool IsPlaying() const { return !IsDone(); }
  bool IsDone() const;

 private:
  std::shared_ptr<detail::TweenState> state;
};

// An empty sequence that dies with `owner`. In a component, `Sequence()` is shorter.
Tween MakeSequence(const Trackable& owner);
Tween DelayedCall(const Trackable& owner, Seconds delay, Tween::Callback callback);

// A tween's target is the node that it moves, the graphic or group that it fades, or the owner of a sequence.
// These reach the steps inside sequences too; such a sequence goes on without them.
void KillTweens(const Trackable& target);
void CompleteTweens(const Trackable& target);
bool IsTweening(const Trackable& target);
// Of the node, its descendants and all their components.
void KillTweensOfBranch(const Node& node);

void CompleteTweens(std::string_view id);
bool IsTweening(std::string_view id);

void KillAllTweens();

}  // namespace tandrel
