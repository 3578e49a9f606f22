#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace tandrel {

class Node;
class TouchTarget;

struct TouchArea {
  bool Contains(Vec2 pixel) const;

  TouchTarget* target;
  int sortingOrder;
  // In the target's coordinates, padding included.
  Rect rect;
  // What the screen and the masks leave, in pixels.
  Rect clip;
};

// Where the scene catches touches at this moment. It is good only until the scene changes.
class TouchMap {
 public:
  explicit TouchMap(bool onlySystemCanvases);

  // In drawing order.
  std::span<const TouchArea> Areas() const { return areas; }
  TouchTarget* TargetAt(Vec2 pixel) const;
  // The area's centre or, if that doesn't reach it, a pixel well inside what is left of it.
  std::optional<Vec2> PixelThatReaches(const TouchArea& area) const;

 private:
  struct Inherited {
    bool takesTouches;
    int sortingOrder;
    Rect clip;
  };

  void Collect(const Node& node, Inherited inherited);

  bool onlySystemCanvases;
  std::vector<TouchArea> areas;
};

}  // namespace tandrel
