/*
 * Walks the scene tree once, when the map is built, and keeps the touch areas sorted by sorting
 * order, with equal orders in the order of the walk. The queries then read that list: a hit test
 * goes through it backwards, so that the area drawn last wins, and the search for a reachable
 * pixel repeats the hit test at many points.
 */
#include "engine/ui/touch_map.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/screen.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_target.h"

namespace tandrel {
namespace {

// Along each side of an area that is searched for an uncovered pixel.
constexpr int kProbes = 9;

template <typename T>
T* GetLive(const Node& node) {
  T* component = node.Get<T>();
  return component && component->IsLive() ? component : nullptr;
}

// With a zero x axis in the inverse, all pixels of a row would map to the same local point, and
// `Contains` could hit far outside the node. `Collect` leaves such targets out.
bool IsCollapsed(const Transform& transform) {
  return transform.Inverse().xAxis == Vec2{0};
}

}  // namespace

bool TouchArea::Contains(Vec2 pixel) const {
  return clip.Contains(pixel) && rect.Contains(target->GetNode().WorldTransform().Inverse()(pixel));
}

TouchMap::TouchMap(bool onlySystemCanvases) : onlySystemCanvases(onlySystemCanvases) {
  Collect(SceneTree::Current().Everything(), {false, 0, {{0, 0}, Screen::Size()}});
}

TouchTarget* TouchMap::TargetAt(Vec2 pixel) const {
  for (auto area = areas.rbegin(); area != areas.rend(); ++area) {
    if (area->Contains(pixel)) return area->target;
  }
  return nullptr;
}

std::optional<Vec2> TouchMap::PixelThatReaches(const TouchArea& area) const {
  const Node& node = area.target->GetNode();
  const Vec2 center = glm::round(node.WorldTransform()(area.rect.Center()));
  if (TargetAt(center) == area.target) return center;

  // The bounds of a rotated area are larger than the area itself, so each probe still has to pass
  // the hit test.
  const Rect visible = node.WorldTransform().Bounds(area.rect).Intersection(area.clip);
  std::vector<Vec2> hits;
  Vec2 sum{0};
  for (int i = 0; i < kProbes * kProbes; ++i) {
    // The half puts each probe in the middle of its cell: the first share is 0.5 / 9, about 0.06,
    // and the last 8.5 / 9, about 0.94, so none starts out on the edge.
    const Vec2 share = (Vec2(i % kProbes, i / kProbes) + 0.5f) / float{kProbes};
    const Vec2 pixel = glm::round(visible.min + visible.Size() * share);
    if (TargetAt(pixel) == area.target) sum += hits.emplace_back(pixel);
  }
  if (hits.empty()) return std::nullopt;
  const Vec2 middle = sum / static_cast<float>(hits.size());
  // The mean of the hits may itself be covered, for instance when something lies over the middle
  // and leaves a ring, so the hit nearest to it is the answer.
  return std::ranges::min(hits, {}, [&](Vec2 pixel) { return Length(pixel - middle); });
}

void TouchMap::Collect(const Node& node, Inherited inherited) {
  if (!node.IsActive()) return;
  if (const auto* group = GetLive<CanvasGroup>(node); group && !group->blocksRaycasts) return;
  if (const auto* canvas = node.Get<Canvas>()) {
    if (canvas->kind == CanvasKind::World || !canvas->IsLive()) return;
    inherited.takesTouches = canvas->kind == CanvasKind::System || !onlySystemCanvases;
  }
  inherited.sortingOrder = node.SortingOrder().value_or(inherited.sortingOrder);

  for (const auto& component : node.Components()) {
    auto* target = inherited.takesTouches ? dynamic_cast<TouchTarget*>(component.get()) : nullptr;
    if (!target || !target->IsLive() || IsCollapsed(node.WorldTransform())) continue;
    const Rect rect = node.LocalRect();
    // `upper_bound` goes past equal orders, so a later node lands above an earlier one: with
    // orders 0, 0, 1, a new 0 goes in before the 1.
    const auto place = std::ranges::upper_bound(areas, inherited.sortingOrder, {}, &TouchArea::sortingOrder);
    areas.insert(place, {target,
                         inherited.sortingOrder,
                         {rect.min - target->padding, rect.max + target->padding},
                         inherited.clip});
  }

  // This comes after the node's own targets are recorded, so a mask cuts its children but not a
  // target on the same node. `inherited` is a copy, so siblings keep their own clip.
  if (GetLive<Mask>(node)) {
    inherited.clip = inherited.clip.Intersection(node.WorldTransform().Bounds(node.LocalRect()));
  }
  for (const auto& child : node.Children()) Collect(*child, inherited);
}

}  // namespace tandrel
