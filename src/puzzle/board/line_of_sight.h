#pragma once

#include "puzzle/board/board_geometry.h"

// The rule that says which tiles can be linked. It works from cells rather than world positions, so that
// neither the board's place on the screen nor an animation can change an answer.
namespace tandrel {

inline constexpr int kRaysToReach = 2;

struct RayOffsets {
  float from = 0;
  float to = 0;

  bool operator==(const RayOffsets&) const = default;
};

// How many of the nine rays from one cell hit the tile of another before anything else. `solid` holds the
// cells whose grid collider is on: `from` never blocks, and a `to` that is not solid can't be hit.
int FindConnectionCount(int columns, CellSet solid, Vec2i from, Vec2i to);

// Whether a single ray hits the tile of `to` before anything else. Its ends lie `offsets` to the right of the
// centres of the two cells.
bool IsRayClear(int columns, CellSet solid, Vec2i from, Vec2i to, RayOffsets offsets = {});

inline bool CanSee(int columns, CellSet solid, Vec2i from, Vec2i to) {
  return FindConnectionCount(columns, solid, from, to) >= kRaysToReach;
}

}  // namespace tandrel
