/*
 * Flattens the scene tree into a list of graphics in drawing order. `Collect` starts `Visit` at
 * the root, and each node gets its own copy of the context, so what a canvas, group or mask
 * changes reaches its descendants but not its siblings. The list is then sorted, and what lies
 * under the topmost graphic that covers the screen is cut off. The items are rebuilt by each call,
 * while the roles of component types are kept as long as the walk.
 */
#include "engine/draw/scene_walk.h"

#include <algorithm>
#include <tuple>

#include "engine/core/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace tandrel {
namespace {

// Anything fainter changes no pixel.
constexpr float kMinAlpha = 0.5f / 255;

// A world canvas without a camera leaves its graphics uncollected. On other canvases world
// coordinates already are screen pixels, so the transform stays at its default.
void EnterCanvas(const Canvas& canvas, DrawContext& context) {
  const bool isWorld = canvas.kind == CanvasKind::World;
  context.isOnCanvas = !isWorld || Camera::Exists();
  context.worldToScreen = {};
  if (isWorld && context.isOnCanvas) {
    const Camera& camera = Camera::Main();
    context.worldToScreen = Transform::Compose(camera.WorldToScreen({0, 0}), 0, Vec2{camera.PixelsPerUnit()});
  }
}

bool CoversScreen(const DrawItem& item) {
  if (item.context.alpha < 1 || !item.graphic->IsOpaque()) return false;
  const Transform toScreen = item.ToScreen();
  const Rect covered = toScreen.Bounds(item.graphic->GetNode().LocalRect()).Intersection(item.context.clip);
  // For an upright rectangle, holding the centres of two opposite corner pixels means holding all
  // between them: on 1080 by 2340, (0.5, 0.5) and (1079.5, 2339.5).
  return toScreen.IsUpright() && covered.Contains(Vec2{0.5f}) && covered.Contains(Screen::Size() - 0.5f);
}

}  // namespace

Transform DrawItem::ToScreen() const {
  return context.worldToScreen * graphic->GetNode().WorldTransform();
}

const std::vector<DrawItem>& SceneWalk::Collect() {
  items.clear();
  Visit(SceneTree::Current().Everything(), {.worldToScreen = {}, .clip = {{0, 0}, Screen::Size()}});
  std::ranges::sort(items, {}, [](const DrawItem& item) {
    return std::tuple(item.context.sortingOrder, item.hierarchyOrder);
  });
  // The search runs from the top down. `base()` points one past the item found, so the `- 1` keeps
  // the cover itself.
  if (const auto cover = std::find_if(items.rbegin(), items.rend(), CoversScreen); cover != items.rend()) {
    items.erase(items.begin(), cover.base() - 1);
  }
  return items;
}

SceneWalk::Role SceneWalk::RoleOf(const Component& component) {
  const auto [entry, isNew] = roles.try_emplace(&typeid(component), Role::None);
  // The last match wins for a type that fits several.
  if (isNew) {
    if (dynamic_cast<const Graphic*>(&component)) entry->second = Role::Graphic;
    if (dynamic_cast<const Canvas*>(&component)) entry->second = Role::Canvas;
    if (dynamic_cast<const CanvasGroup*>(&component)) entry->second = Role::Group;
    if (dynamic_cast<const Mask*>(&component)) entry->second = Role::Mask;
  }
  return entry->second;
}

void SceneWalk::Visit(const Node& node, DrawContext context) {
  if (!node.IsActive() || node.Scale().x == 0 || node.Scale().y == 0) return;
  context.sortingOrder = node.SortingOrder().value_or(context.sortingOrder);

  bool hasGraphic = false;
  bool hasMask = false;
  // All components are read before any graphic is collected, so a group listed after a graphic
  // still fades it.
  for (const auto& component : node.Components()) {
    const Role role = RoleOf(*component);
    if (role == Role::Canvas && !component->IsLive()) return;
    if (!component->IsLive()) continue;
    if (role == Role::Canvas) EnterCanvas(static_cast<const Canvas&>(*component), context);
    if (role == Role::Group)
      context.alpha *= std::min(static_cast<const CanvasGroup&>(*component).Alpha(), 1.0f);
    hasGraphic |= role == Role::Graphic;
    hasMask |= role == Role::Mask;
  }
  // Groups can only lower alpha, so nothing further down could be visible either.
  if (context.alpha < kMinAlpha) return;

  if (hasGraphic && context.isOnCanvas) {
    for (const auto& component : node.Components()) {
      if (!component->IsLive() || RoleOf(*component) != Role::Graphic) continue;
      auto& graphic = static_cast<Graphic&>(*component);
      if (graphic.Alpha() * context.alpha < kMinAlpha) continue;
      items.push_back({&graphic, context, static_cast<int>(items.size())});
    }
  }
  // The mask clips the children only; the node's own graphics were collected with the wider clip.
  if (hasMask) {
    const Transform toScreen = context.worldToScreen * node.WorldTransform();
    context.clip = context.clip.Intersection(toScreen.Bounds(node.LocalRect()));
    if (context.clip.IsEmpty()) return;
  }
  for (const auto& child : node.Children()) Visit(*child, context);
}

std::vector<const Text*> VisibleTexts() {
  std::vector<const Text*> texts;
  SceneWalk walk;
  for (const DrawItem& item : walk.Collect()) {
    const auto* text = dynamic_cast<const Text*>(item.graphic);
    if (text && !item.ToScreen().Bounds(text->MeshBounds()).Intersection(item.context.clip).IsEmpty()) {
      texts.push_back(text);
    }
  }
  return texts;
}

}  // namespace tandrel
