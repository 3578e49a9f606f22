#include "engine/draw/atlas.h"

#include <algorithm>

namespace tandrel {
namespace {

// Shelves come in a few heights, so that bitmaps of nearly one size share them.
constexpr int kShelfStep = 8;

}  // namespace

std::optional<Vec2i> Atlas::Add(Bitmap bitmap) {
  Shelf* shelf = ShelfFor(bitmap.size);
  if (!shelf) return std::nullopt;
  const Vec2i position{shelf->usedWidth, shelf->top};
  shelf->usedWidth += bitmap.size.x;
  uploads.push_back({position, std::move(bitmap)});
  return position;
}

Atlas::Shelf* Atlas::ShelfFor(Vec2i needed) {
  Shelf* tightest = nullptr;
  for (Shelf& shelf : shelves) {
    const bool fits = shelf.height >= needed.y && shelf.usedWidth + needed.x <= size.x;
    if (fits && (!tightest || shelf.height < tightest->height)) tightest = &shelf;
  }
  if (tightest && tightest->height <= needed.y * 3 / 2 + kShelfStep) return tightest;

  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  if (needed.x > size.x || top + needed.y > size.y) return tightest;
  const int height = (needed.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  return &shelves.emplace_back(Shelf{top, std::min(height, size.y - top), 0});
}

}  // namespace tandrel
