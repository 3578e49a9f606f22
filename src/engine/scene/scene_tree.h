#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace tandrel {

// The running scene and the objects that outlive scenes.
class SceneTree {
 public:
  // Fills an empty root. No hook runs until it has returned.
  using Builder = std::function<void(Node& root)>;

  // Where the progress of a held load stops.
  static constexpr float kHeldProgress = 0.9f;

  SceneTree();
  static SceneTree& Current();

  void Register(std::string name, Builder builder);
  // The scene changes at the end of the frame. An unknown name is logged and ignored.
  void Load(const std::string& name);
  // Like `Load`, but the change waits for `AllowActivation`.
  void LoadHeld(const std::string& name);
  float LoadProgress() const;
  void AllowActivation();

  const std::string& SceneName() const { return sceneRoot->Name(); }
  // The parent of both roots, for whoever walks everything. The scene comes first.
  Node& Everything() const { return *top; }
  Node& SceneRoot() const { return *sceneRoot; }
  Node& PersistentRoot() const { return *persistentRoot; }

  // With the scene's name: it is gone, and the next one is not yet made.
  Event<const std::string&> sceneUnloaded;

 private:
  friend class Component;
  friend class Engine;
  friend class Node;

  struct PendingLoad {
    std::string name;
    bool isHeld = false;
    std::int64_t frame = 0;
  };

  void RunStartHooks();
  void RunUpdates();
  void RunLateUpdates();
  void FinishFrame();
  void NotifyFocus(bool hasFocus);
  void NotifyPause(bool isPaused);
  void NotifyQuit();
  void DestroyEverything();

  void AwaitStart(Component& component) { unstarted.emplace_back(component); }
  void FreeAtEndOfFrame(std::unique_ptr<Node> node) { destroyed.push_back(std::move(node)); }
  void FreeDestroyedNodes();
  void ChangeScene(const std::string& name);
  void Notify(const std::function<void(Component&)>& hook);
  static void RunEach(std::vector<Ref<Component>>& list, void (Component::*hook)(),
                      bool Component::* isWanted);

  std::map<std::string, Builder> builders;
  std::unique_ptr<Node> top;
  Node* sceneRoot;
  Node* persistentRoot;
  std::optional<PendingLoad> pendingLoad;
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Component>> updated;
  std::vector<Ref<Component>> lateUpdated;
  std::vector<std::unique_ptr<Node>> destroyed;
};

}  // namespace tandrel
