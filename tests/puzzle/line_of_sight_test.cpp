/*
 * Checks which tiles can be seen from a cell, in two ways. Drawn boards are redrawn by Look
 * through CanSee and must come out unchanged, and random boards compare FindConnectionCount with a
 * slow count that casts every ray against every tile.
 */
#include "puzzle/board/line_of_sight.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/ray.h"

namespace tandrel {
namespace {

using Picture = std::vector<std::string>;

// Redraws a picture in which '@' is the viewer, '.' a hole, 'o' a tile in sight and '#' one out of sight.
Picture Look(Picture picture) {
  const int columns = std::ssize(picture.front());
  CellSet solid = 0;
  Vec2i viewer{};
  for (int y = 0; y < std::ssize(picture); ++y) {
    for (int x = 0; x < columns; ++x) {
      if (picture[y][x] != '.') solid |= CellBit({x, y});
      if (picture[y][x] == '@') viewer = {x, y};
    }
  }
  for (int y = 0; y < std::ssize(picture); ++y) {
    for (int x = 0; x < columns; ++x) {
      char& tile = picture[y][x];
      // Both marks stand for a solid tile, so the expected picture can serve as input without its
      // marks swaying the answer.
      if (tile == 'o' || tile == '#') tile = CanSee(columns, solid, viewer, {x, y}) ? 'o' : '#';
    }
  }
  return picture;
}

// The rule in its plainest form, with no table and no symmetry.
int CastEveryRay(int columns, CellSet solid, Vec2i from, Vec2i to) {
  const auto centre = [&](Vec2i cell) { return CellPosition(cell, columns, kMaxRows); };
  int count = 0;
  // Three starts and three ends make nine rays, so the count runs from 0 to 9.
  for (const float start : {-0.3f, 0.0f, 0.3f}) {
    for (const float end : {-0.3f, 0.0f, 0.3f}) {
      const Ray ray = Ray::Through(centre(from) + Vec2{start, 0}, centre(to) + Vec2{end, 0}, 10);
      float nearest = ray.length;
      int first = -1;
      for (int i = 0; i < kMaxCells; ++i) {
        // The ray starts within the viewer's own tile, which would otherwise be the nearest hit.
        if (i == CellIndex(from) || (solid & CellBit(i)) == 0) continue;
        const auto distance = HitDistance(ray, Rect::Around(centre(CellAt(i)), kGridColliderSize));
        if (distance && *distance < nearest) nearest = *distance, first = i;
      }
      // A target that is a hole or the viewer's own cell was skipped above, so it adds nothing.
      count += first == CellIndex(to);
    }
  }
  return count;
}

TEST(LineOfSight, ReachesNeighboursAndWhateverShowsThroughHoles) {
  const std::vector<Picture> pictures = {
      {"##", "oo", "@o", "oo", "##"},
      {"###", "ooo", "o@o", "ooo", "###"},
      {"####", "ooo#", "o@o#", "ooo#", "####"},
      {"@o", ".o", ".o", "oo", "##"},
      {"@.", "o.", "#.", "#o", "##"},
      {"@.o", "oo#", "###"},
      {"@o#", "o.#", "#oo", "###"},
      {"@..o", "oo##", "####"},
      {"@o##", "o.##", "#o.#", "####"},
      {"@...", "....", "....", "....", "....", "....", "....", "....", "oooo"},
  };
  for (const Picture& picture : pictures) EXPECT_EQ(Look(picture), picture);
}

TEST(LineOfSight, CountsWhatCastingEveryRayCounts) {
  // A fixed seed repeats the same boards in each run, so a failure can be reproduced.
  Random random(1);
  for (int round = 0; round < 6000; ++round) {
    const int columns = random.Between(1, kMaxColumns);
    const int tilesInTen = random.Between(1, 9);
    CellSet solid = 0;
    for (int i = 0; i < kMaxCells; ++i) {
      // With tilesInTen at 3, the draws 0, 1 and 2 out of ten place a tile, filling about 30
      // percent of the cells.
      if (CellAt(i).x < columns && random.Below(10) < tilesInTen) solid |= CellBit(i);
    }
    const Vec2i from{random.Below(columns), random.Below(kMaxRows)};
    const Vec2i to{random.Below(columns), random.Below(kMaxRows)};
    ASSERT_EQ(FindConnectionCount(columns, solid, from, to), CastEveryRay(columns, solid, from, to))
        << columns << " columns, cells " << solid << ", from " << CellIndex(from) << " to " << CellIndex(to);
  }
}

}  // namespace
}  // namespace tandrel
