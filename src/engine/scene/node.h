#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/placement.h"

namespace tandrel {

// An object of the scene: a rectangle that is placed in its parent's, with components and children that it
// owns. Local coordinates start at a node's pivot. "World" coordinates are screen pixels under a screen
// canvas and camera units under a world canvas.
class Node final : public Trackable {
 public:
  ~Node() override;

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }

  // Hierarchy. Later siblings are drawn above earlier ones, and children above their parent.
  Node& AddChild(std::string childName, const Placement& placement = {});
  Node* Parent() const { return parent; }
  std::span<const std::unique_ptr<Node>> Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  // The first node of that name below this one, depth first.
  Node* Find(std::string_view descendantName) const;
  // Keeps the placement; `SetWorldPosition` afterwards keeps the node where it was on screen.
  void SetParent(Node& newParent);
  // Its place among its parent's children; 0 without a parent.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }
  // Moves the node out of its scene, so that it survives scene loads.
  void KeepAcrossScenes();
  // Runs the hooks and empties every `Ref` at once. The memory stays until the end of the frame, so the
  // calling code may run on.
  void Destroy();

  bool IsActive() const { return isActive; }
  bool IsActiveInScene() const { return isActiveInScene; }
  void SetActive(bool active);

  // On a node that is active in the scene, `Awake` and `OnEnable` run before this returns.
  template <std::derived_from<Component> T, typename... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components; }
  template <typename T>
  T* Get() const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // The nearest `T` on this node or above it.
  template <typename T>
  T* GetAbove() const {
    T* match = Get<T>();
    return match || !parent ? match : parent->GetAbove<T>();
  }
  // Every `T` on this node and below it, active or not, in hierarchy order.
  template <typename T>
  std::vector<T*> GetAll() const {
    std::vector<T*> matches;
    for (Component* component : ComponentsOfBranch(false)) {
      if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }

  const Placement& GetPlacement() const { return placement; }
  void SetPlacement(const Placement& newPlacement);
  Vec2 AnchoredPosition() const { return placement.position; }
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, placement.position.y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({placement.position.x, y}); }
  // From the parent's pivot. It equals the anchored position wherever the anchors lie on that pivot.
  Vec2 LocalPosition() const { return AnchorPoint() + placement.position; }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 position);

  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Height()}); }
  void SetHeight(float height) { SetSize({Width(), height}); }
  Rect LocalRect() const;

  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 newScale);
  void SetScale(float factor) { SetScale(Vec2{factor}); }
  float Rotation() const { return rotation; }
  void SetRotation(float degrees);

  // From this node's coordinates to its parent's, and to the world's.
  Transform LocalTransform() const { return Transform::Compose(LocalPosition(), rotation, scale); }
  const Transform& WorldTransform() const;

  // Lifts this branch out of hierarchy order, for drawing and for touches: higher orders lie above lower
  // ones, across canvases too. Without one, a node has its parent's; the default is 0.
  std::optional<int> SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(std::optional<int> order) { sortingOrder = order; }

 private:
  friend class Component;
  friend class SceneTree;

  explicit Node(std::string name) : name(std::move(name)) {}

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  std::vector<Component*> ComponentsOfBranch(bool onlyActive) const;
  void CollectComponents(std::vector<Component*>& found, bool onlyActive) const;
  void RefreshActivity();
  void MarkActivity(bool active, std::vector<Component*>& affected);
  void EndLifeOfBranch();
  Vec2 AnchorPoint() const;
  void InvalidateGeometry();

  std::string name;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<Node>> children;
  Placement placement;
  Vec2 scale{1};
  float rotation = 0;
  std::optional<int> sortingOrder;
  bool isActive = true;
  bool isActiveInScene = false;
  bool isBeingDestroyed = false;
  bool ownsRoutines = false;
  mutable bool isWorldTransformStale = true;
  mutable Transform worldTransform;
};

}  // namespace tandrel
