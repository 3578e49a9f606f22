#pragma once

#include <compare>

#include "engine/draw/bitmap.h"

namespace tandrel {

// The edge of a rounded rectangle, whatever its size. See `PanelStyle` for the fields.
struct RoundedShape {
  float radius = 0;
  float lip = 0;
  float lipShade = 1;
  float stroke = 0;
  float blur = 0;

  // How far in from the top and from the sides the edge has an effect; from the bottom, add the lip.
  float Depth() const;
  auto operator<=>(const RoundedShape&) const = default;
};

// The left side of the smallest rectangle of that shape (in pixels) whose middle can be stretched, in white.
// The right side is its mirror image. The rectangle lies `margin` pixels in from the left, top and bottom.
Bitmap RasterizeLeftSide(const RoundedShape& shape, int margin);

}  // namespace tandrel
