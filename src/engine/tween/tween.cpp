/*
 * Implements the tween handle and the free functions that find tweens by target, id or branch.
 * Settings write straight into the shared state, so every copy of a handle sees them and calls can
 * be chained. The sequence builders choose a start time for a step and leave it to the state to
 * extend its duration. The bulk functions collect their matches first and act on them afterwards,
 * so a callback can start or end tweens without disturbing the loop.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_state.h"
#include "engine/tween/tweener.h"

namespace tandrel {
namespace {

using detail::SequenceTween;
using detail::TweenState;
using detail::ValueTween;

// Throws on a mismatch, so `Relative` on a sequence or `Then` on a single value tween fails at
// once.
template <typename Kind>
Kind& As(TweenState& state) {
  auto* kind = dynamic_cast<Kind*>(&state);
  if (!kind) throw std::logic_error("This kind of tween does not have that setting.");
  return *kind;
}

std::vector<Tween> Select(const Tweener::Filter& filter) {
  return Engine::Current().Tweens().Select(filter);
}

std::vector<Tween> TweensOf(const Trackable& target) {
  return Select([&](const TweenState& tween) { return tween.target == &target; });
}

std::vector<Tween> TweensOf(std::string_view id) {
  return Select([&](const TweenState& tween) { return tween.id == id; });
}

// A component counts as its node, and `branch` itself is inside. A target that is neither
// component nor node never matches.
bool IsInBranch(const Trackable& target, const Node& branch) {
  const auto* component = dynamic_cast<const Component*>(&target);
  const Node* node = component ? &component->GetNode() : dynamic_cast<const Node*>(&target);
  while (node && node != &branch) node = node->Parent();
  return node != nullptr;
}

}  // namespace

Tween Tween::Delayed(Seconds delay) const {
  if (state) state->delay = delay;
  return *this;
}

Tween Tween::Eased(Easing easing) const {
  if (state) state->easing = std::move(easing);
  return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
  if (!state) return *this;
  state->loops = count;
  state->loopType = type;
  return *this;
}

Tween Tween::Relative() const {
  if (state) As<ValueTween>(*state).isRelative = true;
  return *this;
}

Tween Tween::From(Vec2 value) const {
  if (state) As<ValueTween>(*state).SetStart(value);
  return *this;
}

Tween Tween::WithId(std::string id) const {
  if (state) state->id = std::move(id);
  return *this;
}

Tween Tween::OnUpdate(Callback callback) const {
  if (state) state->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Callback callback) const {
  if (state) state->onComplete = std::move(callback);
  return *this;
}

Tween Tween::Then(const Tween& step) const {
  // Reads the duration before the step extends it. With steps of 1s and 2s the second starts at
  // 1s, and a following `With` starts there too.
  if (state) As<SequenceTween>(*state).lastStepStart = state->duration;
  return With(step);
}

Tween Tween::With(const Tween& step) const {
  return state ? At(As<SequenceTween>(*state).lastStepStart, step) : *this;
}

Tween Tween::At(Seconds time, const Tween& step) const {
  if (state && step.state) As<SequenceTween>(*state).Insert(time, step.state);
  return *this;
}

Tween Tween::Wait(Seconds interval) const {
  // An empty step inserts nothing, but it moves `lastStepStart` to the current end, so that a
  // following `With` starts together with the pause.
  Then({});
  if (state) state->duration += interval;
  return *this;
}

Tween Tween::Call(Callback callback) const {
  if (IsDone()) return *this;
  // A step of zero duration, which completes as soon as the sequence reaches it. Only the sequence
  // holds it, so selections by target or id do not find it. `IsDone` has already ruled out a
  // missing target.
  auto step = std::make_shared<SequenceTween>(*state->target);
  step->onComplete = std::move(callback);
  return Then(Tween(std::move(step)));
}

void Tween::Kill() const {
  // A copy, because a callback may overwrite this very handle.
  if (const auto tween = state) tween->Kill();
}

void Tween::Complete() const {
  if (const auto tween = state) tween->Complete();
}

bool Tween::IsDone() const {
  return !state || state->IsOver();
}

Tween MakeSequence(const Trackable& owner) {
  return Engine::Current().Tweens().Play(std::make_shared<SequenceTween>(owner));
}

Tween DelayedCall(const Trackable& owner, Seconds delay, Tween::Callback callback) {
  return MakeSequence(owner).Wait(delay).OnComplete(std::move(callback));
}

void KillTweens(const Trackable& target) {
  std::ranges::for_each(TweensOf(target), &Tween::Kill);
}

void CompleteTweens(const Trackable& target) {
  std::ranges::for_each(TweensOf(target), &Tween::Complete);
}

bool IsTweening(const Trackable& target) {
  return !TweensOf(target).empty();
}

void KillTweensOfBranch(const Node& node) {
  // `Select` passes over tweens without a target before it calls the filter, which makes this
  // dereference valid.
  std::ranges::for_each(Select([&](const TweenState& tween) { return IsInBranch(*tween.target, node); }),
                        &Tween::Kill);
}

void CompleteTweens(std::string_view id) {
  std::ranges::for_each(TweensOf(id), &Tween::Complete);
}

bool IsTweening(std::string_view id) {
  return !TweensOf(id).empty();
}

void KillAllTweens() {
  std::ranges::for_each(Select([](const TweenState&) { return true; }), &Tween::Kill);
}

}  // namespace tandrel
