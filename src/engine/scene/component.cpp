/*
 * Runs a component's hooks as its node and its own switch change, and ties routines and tweens to
 * it. `Wake` has to come before `RefreshLiveness` can make a component live; until then
 * `SetEnabled` merely records the wish.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_tree.h"
#include "engine/task/scheduler.h"

namespace tandrel {

void Component::SetEnabled(bool enabled) {
  isEnabled = enabled;
  RefreshLiveness();
}

TaskHandle Component::StartRoutine(Task<> task) {
  // Only the node counts here: a disabled component on an active node can still start routines.
  if (!node->IsActiveInScene()) {
    Log::Warning("A routine was not started, because \"{}\" is inactive.", node->Name());
    return {};
  }
  node->ownsRoutines = true;
  return Engine::Current().Tasks().Start(std::move(task), *this, TaskKind::Routine);
}

void Component::StopAllRoutines() {
  Engine::Current().Tasks().StopRoutines(*this);
}

TaskHandle Component::Spawn(Task<> task) {
  return tandrel::Spawn(*this, std::move(task));
}

Tween Component::Sequence() {
  return MakeSequence(*this);
}

void Component::Wake() {
  if (isAwake || !node->IsActiveInScene()) return;
  // Set before the hook, so that a nested call can't run it twice.
  isAwake = true;
  RunGuarded("a creation hook", [this] { Awake(); });
}

void Component::RefreshLiveness() {
  const bool shouldBeLive = isAwake && isEnabled && node->IsActiveInScene();
  if (shouldBeLive == isLive) return;
  // Set before the hook, so that one that disables its own component gets the matching
  // `OnDisable`.
  isLive = shouldBeLive;
  if (isLive && !isStarted) Engine::Current().Scenes().AwaitStart(*this);
  RunGuarded("an activation hook", [this] { isLive ? OnEnable() : OnDisable(); });
}

}  // namespace tandrel
