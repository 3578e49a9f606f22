/*
 * Shows a value as a share of the parent by moving the fill's far anchor. Each change recomputes
 * the placement from `full`, so errors don't build up.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace tandrel {
namespace {

bool SpansParent(const Placement& placement) {
  return placement.anchorMin == Anchor::BottomLeft && placement.anchorMax == Anchor::TopRight;
}

}  // namespace

// A fill that doesn't span its parent gets a plain `Fill()` instead of its own placement.
Slider::Slider(Node& fill, FillDirection direction)
    : fill(fill),
      full(SpansParent(fill.GetPlacement()) ? fill.GetPlacement() : Fill()),
      direction(direction) {
  StretchFill();
}

void Slider::SetValue(float newValue) {
  value = std::clamp(newValue, min, max);
  StretchFill();
}

void Slider::SetRange(float newMin, float newMax) {
  min = newMin;
  max = std::max(newMin, newMax);
  SetValue(value);
}

void Slider::StretchFill() {
  // An empty range shows an empty bar instead of dividing by zero.
  const float share = max > min ? (value - min) / (max - min) : 0;
  const int axis = direction == FillDirection::LeftToRight ? 0 : 1;
  Placement placement = full;
  placement.anchorMax[axis] = share;
  placement.sizeDelta[axis] *= share;
  // Keeps the near margin fixed: with a `sizeDelta` of -20 and a central pivot, half a bar has -10
  // and moves by 10 * 0.5 = 5.
  placement.position[axis] += (placement.sizeDelta[axis] - full.sizeDelta[axis]) * full.pivot[axis];
  fill.SetPlacement(placement);
}

}  // namespace tandrel
