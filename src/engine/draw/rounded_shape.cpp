#include "engine/draw/rounded_shape.h"

#include <algorithm>
#include <cmath>

namespace tandrel {
namespace {

// Enough plain pixels beyond the corners for filtering to find nothing else in the middle.
constexpr int kPlainPixels = 3;

// How far inside a rounded corner a point lies, given how far it is from the two straight edges.
float DepthInCorner(float fromSide, float fromEnd, float radius) {
  if (fromSide >= radius || fromEnd >= radius) return std::min(fromSide, fromEnd);
  const Vec2 offset{radius - fromSide, radius - fromEnd};
  return radius - std::sqrt(offset.x * offset.x + offset.y * offset.y);
}

float Coverage(float depth, float blur) {
  const float share = std::clamp(depth / std::max(blur, 1.0f) + 0.5f, 0.0f, 1.0f);
  return blur > 1 ? share * share * (3 - 2 * share) : share;
}

// Shadows lean towards violet: a plain grey would make a white card look dirty.
Pixel Shaded(float shade, float alpha) {
  const float darkness = 1 - shade;
  return {ToByte(1 - darkness * 0.9f), ToByte(1 - darkness * 1.12f), ToByte(1 - darkness * 0.68f),
          ToByte(alpha)};
}

}  // namespace

float RoundedShape::Depth() const {
  return std::max(radius, stroke + blur / 2);
}

Bitmap RasterizeLeftSide(const RoundedShape& shape, int margin) {
  const int width = margin + static_cast<int>(std::ceil(shape.Depth())) + kPlainPixels;
  Bitmap bitmap({width, 2 * (width + static_cast<int>(std::ceil(shape.lip)))});
  for (int y = 0; y < bitmap.size.y; ++y) {
    const float fromTop = static_cast<float>(y - margin) + 0.5f;
    const float fromBottom = static_cast<float>(bitmap.size.y - margin - y) - 0.5f;
    for (int x = 0; x < width; ++x) {
      const float fromSide = static_cast<float>(x - margin) + 0.5f;
      const float depth = DepthInCorner(fromSide, std::min(fromTop, fromBottom), shape.radius);
      const float outer = Coverage(depth, shape.blur);
      const float hole = shape.stroke > 0 ? Coverage(depth - shape.stroke, shape.blur) : 0;

      float shade = 1;
      if (shape.lip > 0 && fromBottom < fromTop) {
        const float face =
            Coverage(DepthInCorner(fromSide, fromBottom - shape.lip, shape.radius), shape.blur);
        shade = Lerp(shape.lipShade, 1.0f, outer > 0 ? std::min(face / outer, 1.0f) : 0);
      }
      bitmap.At(x, y) = Shaded(shade, outer - hole);
    }
  }
  return bitmap;
}

}  // namespace tandrel
