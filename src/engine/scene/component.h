#pragma once

#include "engine/core/ref.h"
#include "engine/task/task.h"
#include "engine/task/waits.h"
#include "engine/tween/tween.h"

namespace tandrel {

class Node;

// A piece of behaviour or looks on a node. It is made by `Node::Add`; `GetNode` and everything that needs it
// is available from `Awake` on, not in the constructor. An error thrown by a hook is logged and passed over.
class Component : public Trackable {
 public:
  Node& GetNode() const { return *node; }

  // A disabled component gets no updates and is not drawn; its routines go on.
  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the scene.
  bool IsLive() const { return isLive; }

  // Runs the task until it ends or this component's node is deactivated. Refused while the node is inactive.
  TaskHandle StartRoutine(Task<> task);
  void StopAllRoutines();
  // Runs the task until it ends or this component is destroyed.
  TaskHandle Spawn(Task<> task);
  // An empty tween sequence that dies with this component, so its callbacks may capture `this`.
  Tween Sequence();

 protected:
  // Once, when the node is first active. When a scene loads or a branch is activated, all of its components
  // are woken, in hierarchy order, before any of them gets `OnEnable`.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first update and before the component is first drawn.
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only for a component that was woken.
  virtual void OnDestroy() {}

  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class SceneTree;

  // Override freely. These defaults take the component off the frame's lists, so there is no base to call.
  virtual void Update() { hasUpdate = false; }
  virtual void LateUpdate() { hasLateUpdate = false; }

  void Wake();
  void RefreshLiveness();

  Node* node = nullptr;
  bool isEnabled = true;
  bool isLive = false;
  bool isAwake = false;
  bool isStarted = false;
  bool hasUpdate = true;
  bool hasLateUpdate = true;
};

}  // namespace tandrel
