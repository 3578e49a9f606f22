/*
 * Turns the node's rectangle and the graphic's colour into calls on the painter for panels, arcs,
 * lines and rays. Only the line leaves the node's coordinates, as its ends are world points.
 */
#include "engine/ui/shapes.h"

#include <algorithm>
#include <numbers>

#include "engine/draw/painter.h"
#include "engine/draw/rounded_shape.h"

namespace tandrel {

void Panel::Draw(Painter& painter) {
  const Color top = GetColor();
  const Color bottom = style.bottomColor ? *style.bottomColor * kWhite.WithAlpha(top.a) : top;
  Rect rect = GetNode().LocalRect();
  // A fill 10 wide and 24 high becomes a 10 by 10 square about the same centre.
  if (style.shrinksToDisc && rect.Width() < rect.Height())
    rect = Rect::Around(rect.Center(), Vec2{rect.Width()});
  painter.DrawRoundedRect(rect, {style.radius, style.lip, style.lipShade, style.stroke, style.blur}, top,
                          bottom);
}

bool Panel::IsOpaque() const {
  // A missing bottom colour counts as opaque white here, since only its alpha matters.
  return Alpha() >= 1 && style.bottomColor.value_or(kWhite).a >= 1 && style.radius <= 0 &&
         style.stroke <= 0 && style.blur <= 0;
}

void Arc::Draw(Painter& painter) {
  const Rect rect = GetNode().LocalRect();
  // The radius runs to the middle of the band: a square of 100 with a thickness of 10 gives 45, so
  // the outer edge touches the rectangle at 50.
  const float radius = (std::min(rect.Width(), rect.Height()) - thickness) / 2;
  painter.DrawArc(rect.Center(), radius, thickness, fill, GetColor());
}

void Line::Draw(Painter& painter) {
  painter.UseWorldCoordinates();
  painter.DrawLine(from, to, width, GetColor());
}

void Rays::Draw(Painter& painter) {
  const Rect rect = GetNode().LocalRect();
  const float length = std::max(rect.Width(), rect.Height()) / 2;
  const float share = 1 / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const Vec2 reach = Rotated({0, length}, 360 * share * static_cast<float>(i));
    // Half of each ray's part of the circumference: 8 rays of length 100 get about 39 of 79 units.
    painter.DrawRay(rect.Center(), rect.Center() + reach, std::numbers::pi_v<float> * length * share,
                    GetColor());
  }
}

}  // namespace tandrel
