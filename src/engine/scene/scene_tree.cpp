/*
 * Drives the scene's components through each frame and swaps scenes at its end. Components wait in
 * `unstarted`, and `RunStartHooks` moves them to the two update lists. Destroyed nodes and a
 * requested load are only noted when they come up; `FinishFrame` frees the nodes first and then
 * changes the scene.
 */
#include "engine/scene/scene_tree.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/task/scheduler.h"

namespace tandrel {

SceneTree::SceneTree() : top(new Node("Everything")) {
  // The top has no parent to take activity from, so the flag is set by hand, before the roots copy
  // it.
  top->isActiveInScene = true;
  sceneRoot = &top->AddChild("");
  persistentRoot = &top->AddChild("Persistent");
}

SceneTree& SceneTree::Current() {
  return Engine::Current().Scenes();
}

void SceneTree::Register(std::string name, Builder builder) {
  builders[std::move(name)] = std::move(builder);
}

void SceneTree::Load(const std::string& name) {
  LoadHeld(name);
  // The name is compared because an unknown one leaves an earlier request in place, and that one
  // must stay held.
  if (pendingLoad && pendingLoad->name == name) AllowActivation();
}

void SceneTree::LoadHeld(const std::string& name) {
  if (!builders.contains(name)) {
    Log::Error("There is no scene named \"{}\".", name);
    return;
  }
  pendingLoad = PendingLoad{name, true, Time::Frame()};
}

// Scenes are built from code at the moment of the change, so a load has nothing to wait for.
float SceneTree::LoadProgress() const {
  // Gives 0 in the frame of the request, 0.9 from the next frame on, and 1 when no load is
  // pending.
  if (!pendingLoad) return 1;
  return Time::Frame() > pendingLoad->frame ? kHeldProgress : 0;
}

void SceneTree::AllowActivation() {
  if (pendingLoad) pendingLoad->isHeld = false;
}

void SceneTree::RunStartHooks() {
  // A start hook may queue more components. Each batch is taken out before it is walked, and the
  // newcomers get their turn in the next pass.
  while (!unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(unstarted, {})) {
      // Something queued twice is started and listed once. What isn't live leaves the queue
      // unstarted.
      if (!component || !component->isLive || std::exchange(component->isStarted, true)) continue;
      updated.push_back(component);
      lateUpdated.push_back(component);
      RunGuarded("a start hook", [&] { component->Start(); });
    }
  }
}

void SceneTree::RunUpdates() {
  RunEach(updated, &Component::Update, &Component::hasUpdate);
}

void SceneTree::RunLateUpdates() {
  RunEach(lateUpdated, &Component::LateUpdate, &Component::hasLateUpdate);
}

void SceneTree::RunEach(std::vector<Ref<Component>>& list, void (Component::*hook)(),
                        bool Component::* isWanted) {
  for (const Ref<Component>& entry : list) {
    Component* component = entry.Get();
    if (component && component->isLive) RunGuarded("an update", [&] { (component->*hook)(); });
  }
  // A disabled component keeps its place. One that doesn't override the hook goes after its first
  // call, when the default has cleared the flag.
  std::erase_if(list, [&](const Ref<Component>& entry) { return !entry || !((*entry).*isWanted); });
}

void SceneTree::FinishFrame() {
  FreeDestroyedNodes();
  // The request is cleared before the change, so a `Load` from the new scene's hooks is kept for
  // the next frame's end.
  if (pendingLoad && !pendingLoad->isHeld) ChangeScene(std::exchange(pendingLoad, std::nullopt)->name);
}

void SceneTree::FreeDestroyedNodes() {
  while (!destroyed.empty()) {
    // `nodes` keeps the memory until the tasks are unwound, as their locals may still refer to it.
    // Unwinding can destroy more nodes, hence the loop.
    const auto nodes = std::exchange(destroyed, {});
    Engine::Current().Tasks().UnwindOrphans();
  }
}

void SceneTree::ChangeScene(const std::string& name) {
  // A copy, because the old root's name is freed with it.
  const std::string oldName = SceneName();
  sceneRoot->Destroy();
  sceneRoot = &top->AddChild(name);
  sceneRoot->SetAsFirstSibling();
  // Keeps hooks from running while the builder fills the root; activating it later wakes
  // everything together.
  sceneRoot->SetActive(false);
  FreeDestroyedNodes();
  if (!oldName.empty()) sceneUnloaded(oldName);

  RunGuarded("the building of a scene", [&] { builders.at(name)(*sceneRoot); });
  sceneRoot->SetActive(true);
  // The new scene is drawn in this very frame, so it must be started and laid out by then.
  RunStartHooks();
  RunLateUpdates();
}

void SceneTree::NotifyFocus(bool hasFocus) {
  Notify([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void SceneTree::NotifyPause(bool isPaused) {
  Notify([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void SceneTree::NotifyQuit() {
  Notify([](Component& component) { component.OnApplicationQuit(); });
}

void SceneTree::Notify(const std::function<void(Component&)>& hook) {
  for (Component* component : top->ComponentsOfBranch(true)) {
    // Checked just before the call, since an earlier hook may have disabled the component.
    if (component->isLive) RunGuarded("an application hook", [&] { hook(*component); });
  }
}

// Both root pointers are dead afterwards, so nothing may use the roots or load a scene after this.
void SceneTree::DestroyEverything() {
  sceneRoot->Destroy();
  persistentRoot->Destroy();
  FreeDestroyedNodes();
}

}  // namespace tandrel
