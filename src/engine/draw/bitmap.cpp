/*
 * Prepares bitmaps for filtered drawing, by shrinking them and by adding a border. Shrinking maps
 * each new pixel back to an area of the source and averages it with alpha as a weight, so clear
 * pixels do not tint the result. The border step then spreads visible colours into clear
 * neighbours without making those visible.
 */
#include "engine/draw/bitmap.h"

#include <algorithm>

namespace tandrel {
namespace {

// Averages pixels so that each counts as much as it is opaque.
class PixelMix {
 public:
  void Add(Pixel pixel, float weight) {
    const float cover = static_cast<float>(pixel.a) * weight;
    red += static_cast<float>(pixel.r) * cover;
    green += static_cast<float>(pixel.g) * cover;
    blue += static_cast<float>(pixel.b) * cover;
    alpha += cover;
  }

  // An opaque red pixel and a clear white one, each of weight 0.5, sum to an alpha of 127.5 and
  // stay pure red. With a factor of 1 the new alpha is 127.5 / 255 = 0.5, stored as 128.
  Pixel Result(float alphaFactor) const {
    if (alpha <= 0) return {};
    const float full = alpha * 255;
    return {ToByte(red / full), ToByte(green / full), ToByte(blue / full), ToByte(alpha * alphaFactor / 255)};
  }

 private:
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 0;
};

// How much of the pixel at `index` lies between `from` and `to`.
float Overlap(int index, float from, float to) {
  return std::min(to, static_cast<float>(index + 1)) - std::max(from, static_cast<float>(index));
}

Pixel AverageOver(const Bitmap& source, Vec2 from, Vec2 to) {
  PixelMix mix;
  // The area may start or end inside a pixel: from 3 pixels to 2 the step is 1.5, so the second
  // covers half of pixel 1 and all of pixel 2. The size check guards against rounding past the
  // last row.
  for (int y = static_cast<int>(from.y); y < source.size.y && static_cast<float>(y) < to.y; ++y) {
    for (int x = static_cast<int>(from.x); x < source.size.x && static_cast<float>(x) < to.x; ++x) {
      mix.Add(source.At(x, y), Overlap(x, from.x, to.x) * Overlap(y, from.y, to.y));
    }
  }
  return mix.Result(1 / ((to.x - from.x) * (to.y - from.y)));
}

// Lends the pixel's colour to the clear ones around it.
void Bleed(Bitmap& bitmap, int x, int y) {
  Pixel color = bitmap.At(x, y);
  // The lent colour stays clear, so `WithBorder` does not take the neighbour for a visible pixel
  // and spread it further.
  color.a = 0;
  for (int row = y - 1; row <= y + 1; ++row) {
    for (int column = x - 1; column <= x + 1; ++column) {
      if (Pixel& neighbour = bitmap.At(column, row); neighbour.a == 0) neighbour = color;
    }
  }
}

}  // namespace

Bitmap Downscaled(const Bitmap& source, Vec2i size) {
  Bitmap result(size);
  const Vec2 step = Vec2(source.size) / Vec2(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Vec2 from = Vec2(x, y) * step;
      result.At(x, y) = AverageOver(source, from, from + step);
    }
  }
  return result;
}

Bitmap WithBorder(const Bitmap& source, int border) {
  Bitmap result(source.size + 2 * border);
  // Without pixels there is no row whose address could be taken below.
  if (source.pixels.empty()) return result;
  for (int y = 0; y < source.size.y; ++y) {
    std::copy_n(&source.At(0, y), source.size.x, &result.At(border, y + border));
  }
  // The outermost ring is left out because `Bleed` touches all eight neighbours without a bounds
  // check.
  for (int y = 1; y < result.size.y - 1; ++y) {
    for (int x = 1; x < result.size.x - 1; ++x) {
      if (result.At(x, y).a > 0) Bleed(result, x, y);
    }
  }
  return result;
}

}  // namespace tandrel
