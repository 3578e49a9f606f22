#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace tandrel {

// Makes one more copy of a template object under `parent`. `T` is `Node` or a component of the copy's root.
template <typename T = Node>
using Prefab = std::function<T&(Node& parent)>;

// Reuses the copies of a template. They belong to their parents, also while they wait here.
template <typename T = Node>
class ObjectPool {
 public:
  explicit ObjectPool(Prefab<T> prefab) : prefab(std::move(prefab)) {}

  // The copy is active, the last child of `parent`, and placed, scaled and turned like a new one. Whatever
  // else its last user changed is for the caller to reset.
  T& Spawn(Node& parent) {
    std::erase_if(idle, [](const Ref<T>& object) { return !object; });
    if (idle.empty()) return Make(parent);

    T& object = *idle.back();
    idle.pop_back();
    Node& node = NodeOf(object);
    node.SetParent(parent);
    node.SetAsLastSibling();
    node.SetPlacement(placement);
    node.SetScale(scale);
    node.SetRotation(rotation);
    node.SetActive(true);
    return object;
  }

  // Deactivates the copy and kills the tweens of everything in it.
  void Despawn(T& object) {
    for (const Ref<T>& waiting : idle) {
      if (waiting == &object) return;
    }
    idle.emplace_back(object);
    NodeOf(object).SetActive(false);
    KillTweensOfBranch(NodeOf(object));
  }

 private:
  static Node& NodeOf(T& object) {
    if constexpr (std::is_same_v<T, Node>) {
      return object;
    } else {
      return object.GetNode();
    }
  }

  T& Make(Node& parent) {
    T& object = prefab(parent);
    placement = NodeOf(object).GetPlacement();
    scale = NodeOf(object).Scale();
    rotation = NodeOf(object).Rotation();
    return object;
  }

  Prefab<T> prefab;
  std::vector<Ref<T>> idle;
  Placement placement;
  Vec2 scale{1};
  float rotation = 0;
};

}  // namespace tandrel
