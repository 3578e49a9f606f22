/*
 * Keeps the tree of nodes and the two facts derived from it: whether a node is active in the
 * scene, and its world transform. Each is cached per node and depends on the parent, so a change
 * has to reach the branch below. Activity is pushed down at once by `RefreshActivity`, which also
 * runs the hooks. Geometry is only marked stale and is worked out when `WorldTransform` is next
 * asked for. Moves within the tree go through `Detach`, which hands ownership to the caller.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_tree.h"

namespace tandrel {

Node::~Node() = default;

// Copying the parent's flag is enough here: a new node is active itself and has no components
// whose hooks would have to run.
Node& Node::AddChild(std::string childName, const Placement& childPlacement) {
  Node& child = *children.emplace_back(new Node(std::move(childName)));
  child.parent = this;
  child.placement = childPlacement;
  child.isActiveInScene = isActiveInScene;
  return child;
}

Node* Node::Find(std::string_view descendantName) const {
  for (const auto& child : children) {
    if (child->name == descendantName) return child.get();
    if (Node* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

// A move within the same parent is ignored and keeps the sibling index. `RefreshActivity` comes
// last because its hooks may look at the tree or change it again.
void Node::SetParent(Node& newParent) {
  if (!parent || parent == &newParent) return;
  newParent.children.push_back(Detach());
  parent = &newParent;
  InvalidateGeometry();
  RefreshActivity();
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  return static_cast<int>(self - siblings.begin());
}

// The clamp uses the count after `Detach`: of three children two remain, so index 9 becomes 2, the
// last place. `home` is kept because `Detach` clears `parent`.
void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  Node& home = *parent;
  auto self = Detach();
  home.children.insert(home.children.begin() + std::clamp(index, 0, home.ChildCount()), std::move(self));
  parent = &home;
}

void Node::KeepAcrossScenes() {
  SetParent(Engine::Current().Scenes().PersistentRoot());
}

void Node::Destroy() {
  if (isBeingDestroyed || !IsAlive()) return;
  // Set before any hook runs, so that a hook can neither start a second destruction nor switch the
  // node on again.
  isBeingDestroyed = true;
  SetActive(false);
  for (Component* component : ComponentsOfBranch(false)) {
    // Clearing `isAwake` first gives each component at most one `OnDestroy`, even if a hook
    // destroys a child whose components are still in this list.
    if (!std::exchange(component->isAwake, false)) continue;
    RunGuarded("a destruction hook", [component] { component->OnDestroy(); });
  }
  // References are emptied only now, so the destruction hooks could still use them.
  EndLifeOfBranch();
  Engine::Current().Scenes().FreeAtEndOfFrame(Detach());
}

void Node::SetActive(bool active) {
  isActive = active && !isBeingDestroyed;
  RefreshActivity();
}

void Node::SetPlacement(const Placement& newPlacement) {
  if (placement == newPlacement) return;
  placement = newPlacement;
  InvalidateGeometry();
}

void Node::SetAnchoredPosition(Vec2 position) {
  if (placement.position == position) return;
  placement.position = position;
  InvalidateGeometry();
}

void Node::SetWorldPosition(Vec2 position) {
  SetLocalPosition(parent ? parent->WorldTransform().Inverse()(position) : position);
}

Vec2 Node::Size() const {
  if (!parent || placement.anchorMin == placement.anchorMax) return placement.sizeDelta;
  return parent->Size() * (placement.anchorMax - placement.anchorMin) + placement.sizeDelta;
}

// Solves `Size` for `sizeDelta`; the anchors stay, so the node still stretches with its parent.
void Node::SetSize(Vec2 size) {
  Placement resized = placement;
  const Vec2 spanned = parent ? parent->Size() * (placement.anchorMax - placement.anchorMin) : Vec2{0};
  resized.sizeDelta = size - spanned;
  SetPlacement(resized);
}

// The pivot is the origin: a width of 100 with a pivot at 0.25 reaches from -25 to 75.
Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-size * placement.pivot, size * (1.0f - placement.pivot)};
}

void Node::SetScale(Vec2 newScale) {
  if (scale == newScale) return;
  scale = newScale;
  InvalidateGeometry();
}

void Node::SetRotation(float degrees) {
  if (rotation == degrees) return;
  rotation = degrees;
  InvalidateGeometry();
}

// Asking the parent first freshens all ancestors too, which keeps the rule that
// `InvalidateGeometry` relies on.
const Transform& Node::WorldTransform() const {
  if (isWorldTransformStale) {
    worldTransform = parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
    isWorldTransformStale = false;
  }
  return worldTransform;
}

void Node::Attach(std::unique_ptr<Component> component) {
  Component& added = *components.emplace_back(std::move(component));
  // Must precede `Wake`, since `Awake` may call `GetNode`.
  added.node = this;
  added.Wake();
  added.RefreshLiveness();
}

// Needs a parent. The pointer is moved out before the erase, which would otherwise delete this
// node.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = std::exchange(parent, nullptr)->children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

std::vector<Component*> Node::ComponentsOfBranch(bool onlyActive) const {
  std::vector<Component*> found;
  CollectComponents(found, onlyActive);
  return found;
}

void Node::CollectComponents(std::vector<Component*>& found, bool onlyActive) const {
  if (onlyActive && !isActiveInScene) return;
  for (const auto& component : components) found.push_back(component.get());
  for (const auto& child : children) child->CollectComponents(found, onlyActive);
}

// The flags of the whole branch change first. The hooks then run from a list, because they are free to
// rearrange the branch.
void Node::RefreshActivity() {
  // A node without a parent comes out inactive. Under an inactive parent, `SetActive` therefore
  // changes only the node's own flag.
  const bool active = isActive && parent && parent->isActiveInScene;
  if (active == isActiveInScene) return;
  std::vector<Component*> affected;
  MarkActivity(active, affected);
  // A separate pass, so that every component is awake before the first one is enabled.
  for (Component* component : affected) component->Wake();
  for (Component* component : affected) {
    if (!active && component->node->ownsRoutines) component->StopAllRoutines();
    component->RefreshLiveness();
  }
}

void Node::MarkActivity(bool active, std::vector<Component*>& affected) {
  isActiveInScene = active;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) {
    // A child that is switched off itself was inactive before and stays so, whichever way its
    // parent changes.
    if (child->isActive) child->MarkActivity(active, affected);
  }
}

void Node::EndLifeOfBranch() {
  EndLife();
  for (const auto& component : components) component->EndLife();
  for (const auto& child : children) child->EndLifeOfBranch();
}

// Measured from the parent's pivot. In a 200 by 100 parent with a central pivot, anchors at the
// top right give (100, 50). The early return spares the walk up through `Size`.
Vec2 Node::AnchorPoint() const {
  if (!parent) return {0, 0};
  const Vec2 fraction = placement.anchorMin + (placement.anchorMax - placement.anchorMin) * placement.pivot;
  if (fraction == parent->placement.pivot) return {0, 0};
  return parent->Size() * (fraction - parent->placement.pivot);
}

// A stale node has only stale descendants, so the walk can stop at one.
void Node::InvalidateGeometry() {
  if (isWorldTransformStale) return;
  isWorldTransformStale = true;
  for (const auto& child : children) child->InvalidateGeometry();
}

}  // namespace tandrel
