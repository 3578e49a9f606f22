/*
 * Finds out whether a branch of the scene shows in a strip along the bottom of the screen, by
 * clipping each of its graphics to the strip and testing what is left against the items that come
 * later in the draw list and so lie above it.
 */
#include "play/in_view.h"

#include <algorithm>
#include <iterator>

#include "engine/core/screen.h"
#include "engine/draw/scene_walk.h"
#include "engine/ui/graphic.h"

namespace tandrel {
namespace {

Rect ScreenRect(const DrawItem& item) {
  return item.ToScreen().Bounds(item.graphic->GetNode().LocalRect()).Intersection(item.context.clip);
}

// One item must cover the whole area by itself, so two that hide a half each count as hiding
// nothing.
bool Hides(const DrawItem& above, const Rect& area) {
  if (above.context.alpha < 1 || !above.graphic->IsOpaque() || !above.ToScreen().IsUpright()) return false;
  const Rect covered = ScreenRect(above);
  return covered.Contains(area.min) && covered.Contains(area.max);
}

}  // namespace

bool IsWithin(const Node& node, const Node& branch) {
  for (const Node* at = &node; at; at = at->Parent()) {
    if (at == &branch) return true;
  }
  return false;
}

bool ShowsBelow(const Node& branch, float height) {
  const Rect below{{0, 0}, {static_cast<float>(Screen::Width()), height}};
  SceneWalk walk;
  const std::vector<DrawItem>& items = walk.Collect();
  for (auto item = items.begin(); item != items.end(); ++item) {
    if (!IsWithin(item->graphic->GetNode(), branch)) continue;
    const Rect drawn = ScreenRect(*item).Intersection(below);
    if (drawn.IsEmpty()) continue;
    if (std::none_of(std::next(item), items.end(),
                     [&](const DrawItem& above) { return Hides(above, drawn); }))
      return true;
  }
  return false;
}

}  // namespace tandrel
