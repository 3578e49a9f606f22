#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace tandrel {

// Alpha is not premultiplied.
struct Pixel {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

// Rows run from the top down. A new bitmap is clear.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(Vec2i size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

  Vec2i size{0};
  std::vector<Pixel> pixels;
};

// From 0..1 to 0..255.
inline std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>((channel > 0 ? (channel < 1 ? channel : 1) : 0) * 255 + 0.5f);
}

// Each new pixel is the average of the area that it covers.
Bitmap Downscaled(const Bitmap& source, Vec2i size);

// Adds a clear border, and gives clear pixels the colour of their visible neighbours, so that filtering
// leaves no fringe.
Bitmap WithBorder(const Bitmap& source, int border);

}  // namespace tandrel
