/*
 * Picks the ends of a slanted line by trying three sideways offsets at each end, nine routes in
 * all. Routes blocked by solid cells drop out, and the one with the most clearance wins, unless a
 * route to the target's centre has ample room.
 */
#include "puzzle/link/line_route.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace tandrel {
namespace {

constexpr std::array kOffsets{-0.35f, 0.0f, 0.35f};
// With more room than this, a line ends at the tile's centre even where another route has more.
constexpr float kAmpleClearance = 0.4f;
constexpr float kShadowOffset = 0.02f;

float Clearance(int columns, CellSet neighbours, Vec2i from, Vec2i to, RayOffsets offsets) {
  const auto pointOf = [&](Vec2i cell, float x) {
    return CellPosition(cell, columns, kMaxRows) + Vec2{x, 0};
  };
  float clearance = std::numeric_limits<float>::max();
  for (int index = 0; index < kMaxCells; ++index) {
    if ((neighbours & CellBit(index)) == 0) continue;
    // A neighbour is measured at three points across its width, and the nearest one counts.
    for (const float x : kOffsets) {
      const Vec2 point = pointOf(CellAt(index), x);
      const Vec2 nearest =
          CalculatePointToLineVector(point, pointOf(from, offsets.from), pointOf(to, offsets.to));
      clearance = std::min(clearance, Length(point - nearest));
    }
  }
  return clearance;
}

}  // namespace

Vec2 CalculatePointToLineVector(Vec2 point, Vec2 lineStart, Vec2 lineEnd) {
  const float length = Length(lineEnd - lineStart);
  // Two points that nearly coincide give no direction, and the division below would blow up.
  if (length <= 1e-6f) return lineStart;
  const Vec2 direction = (lineEnd - lineStart) / length;
  const Vec2 product = (point - lineStart) * direction;
  // The sum is the dot product, the distance along the line. From (0, 0) to (4, 0), the point (6,
  // 1) gives 6, which is clamped to 4, the line's end.
  return lineStart + direction * std::clamp(product.x + product.y, 0.0f, length);
}

RayOffsets RouteLine(int columns, CellSet solid, CellSet neighbours, Vec2i from, Vec2i to) {
  if (from.x == to.x || from.y == to.y) return {};

  // By clearance, so that of two routes with the same, the later one stands.
  std::map<float, RayOffsets> routes;
  std::size_t clearRays = 0;
  for (const float start : kOffsets) {
    for (const float end : kOffsets) {
      if (!IsRayClear(columns, solid, from, to, {start, end})) continue;
      ++clearRays;
      routes[Clearance(columns, neighbours, from, to, {start, end})] = {start, end};
    }
  }
  // If no route is clear, or all nine are, the offsets decide nothing and the default is used.
  if (clearRays == 0 || clearRays == kOffsets.size() * kOffsets.size()) return {};

  // The map is searched from the widest clearance down. A centred route with 0.45 beats an
  // off-centre one with 0.6, but with 0.38 it would lose.
  const auto toCentre =
      std::find_if(routes.rbegin(), routes.rend(), [](const auto& route) { return route.second.to == 0; });
  const bool isAmple = toCentre != routes.rend() && toCentre->first > kAmpleClearance;
  return (isAmple ? toCentre : routes.rbegin())->second;
}

Vec2 LineShadowOffset(Vec2i from, Vec2i to) {
  const Vec2i step = to - from;
  if (step.x != 0 && step.y == 0) return {0, -kShadowOffset};
  return {step.x * step.y > 0 ? -kShadowOffset : kShadowOffset, 0};
}

}  // namespace tandrel
