#pragma once

#include "engine/core/geometry.h"

namespace tandrel {

// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace Anchor

// Where a node's rectangle lies in its parent's. The two anchors span a part of the parent; the node's size
// is that part's size plus `sizeDelta`, and its pivot lies `position` away from the same point of that part.
// With both anchors on one point, that is simply a size and an offset from the point.
struct Placement {
  Vec2 anchorMin = Anchor::Center;
  Vec2 anchorMax = Anchor::Center;
  Vec2 pivot = Anchor::Center;
  Vec2 position{0};
  Vec2 sizeDelta{0};

  Placement WithPivot(Vec2 newPivot) const { return {anchorMin, anchorMax, newPivot, position, sizeDelta}; }
  bool operator==(const Placement&) const = default;
};

// The node's centre lies `position` away from a point of the parent.
inline Placement At(Vec2 anchor, Vec2 position, Vec2 size = {0, 0}) {
  return {anchor, anchor, Anchor::Center, position, size};
}

inline Placement Centered(Vec2 position, Vec2 size = {0, 0}) {
  return At(Anchor::Center, position, size);
}

// The parent's whole rectangle, less margins.
inline Placement Fill(float left, float top, float right, float bottom) {
  return {Anchor::BottomLeft, Anchor::TopRight, Anchor::Center, Vec2{left - right, bottom - top} * 0.5f,
          -Vec2{left + right, top + bottom}};
}

inline Placement Fill(float margin = 0) {
  return Fill(margin, margin, margin, margin);
}

// The parent's whole width less margins, centred `y` above the anchor's height.
inline Placement Across(Vec2 anchor, float y, float height, float margin = 0) {
  return {{0, anchor.y}, {1, anchor.y}, Anchor::Center, {0, y}, {-2 * margin, height}};
}

}  // namespace tandrel
