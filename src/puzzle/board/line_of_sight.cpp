#include "puzzle/board/line_of_sight.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/physics/ray.h"

namespace tandrel {
namespace {

// Along x, at both ends of a ray.
constexpr std::array kRayOffsets{-0.3f, 0.0f, 0.3f};
constexpr float kRayLength = 10;

// For each ray between two opposite corners of a block of cells, the cells that it crosses on the way. No ray
// leaves the block, so the same sets serve wherever on the board the block lies.
using Crossings = std::array<CellSet, kRayOffsets.size() * kRayOffsets.size()>;

struct Diagonals {
  // From the top left corner, and its mirror image from the top right one.
  Crossings falling{};
  Crossings rising{};
};

Diagonals CastRays(int columns, Vec2i farCorner) {
  const auto centre = [&](Vec2i cell) { return Vec2(cell) * TileSpacing(columns); };
  const auto collider = [&](Vec2i cell) { return Rect::Around(centre(cell), kGridColliderSize); };

  Diagonals diagonals;
  for (std::size_t i = 0; i < diagonals.falling.size(); ++i) {
    const Vec2 origin{kRayOffsets[i / kRayOffsets.size()], 0};
    const Vec2 target = centre(farCorner) + Vec2{kRayOffsets[i % kRayOffsets.size()], 0};
    const Ray ray = Ray::Through(origin, target, kRayLength);
    const float reach = HitDistance(ray, collider(farCorner)).value_or(kRayLength);
    for (int index = 1; index < CellIndex(farCorner); ++index) {
      const Vec2i cell = CellAt(index);
      if (cell.x > farCorner.x || HitDistance(ray, collider(cell)).value_or(reach) >= reach) continue;
      diagonals.falling[i] |= CellBit(cell);
      diagonals.rising[i] |= CellBit(Vec2i{farCorner.x - cell.x, cell.y});
    }
  }
  return diagonals;
}

const Diagonals& DiagonalsOf(int columns, Vec2i farCorner) {
  static const auto table = [] {
    std::array<std::array<Diagonals, kMaxCells>, kMaxColumns> all;
    for (int width = 1; width <= kMaxColumns; ++width) {
      for (int index = 1; index < kMaxCells; ++index) all[width - 1][index] = CastRays(width, CellAt(index));
    }
    return all;
  }();
  return table[columns - 1][CellIndex(farCorner)];
}

}  // namespace

int FindConnectionCount(int columns, CellSet solid, Vec2i from, Vec2i to) {
  if (from == to || (solid & CellBit(to)) == 0) return 0;

  // The rays of the way back are the same nine, so every look can be taken from the upper cell.
  if (from.y > to.y) std::swap(from, to);
  const Diagonals& diagonals = DiagonalsOf(columns, {std::abs(to.x - from.x), to.y - from.y});
  const Crossings& rays = to.x >= from.x ? diagonals.falling : diagonals.rising;
  const CellSet block = solid >> CellIndex({std::min(from.x, to.x), from.y});

  int count = 0;
  for (const CellSet crossed : rays) count += (crossed & block) == 0;
  return count;
}

bool IsRayClear(int columns, CellSet solid, Vec2i from, Vec2i to, RayOffsets offsets) {
  const auto centre = [&](Vec2i cell) { return CellPosition(cell, columns, kMaxRows); };
  const Ray ray =
      Ray::Through(centre(from) + Vec2{offsets.from, 0}, centre(to) + Vec2{offsets.to, 0}, kRayLength);
  const auto distanceTo = [&](Vec2i cell) {
    const bool isSolid = cell != from && (solid & CellBit(cell)) != 0;
    return isSolid ? HitDistance(ray, Rect::Around(centre(cell), kGridColliderSize)) : std::nullopt;
  };

  const std::optional<float> reach = distanceTo(to);
  for (int index = 0; reach && index < kMaxCells; ++index) {
    if (distanceTo(CellAt(index)).value_or(*reach) < *reach) return false;
  }
  return reach.has_value();
}

}  // namespace tandrel
