#pragma once

#include "puzzle/board/line_of_sight.h"

namespace tandrel {

// The point of the segment that is closest to `point`.
Vec2 CalculatePointToLineVector(Vec2 point, Vec2 lineStart, Vec2 lineEnd);

// How far to the right of the two tiles' centres a line between them starts and ends, so that it runs over no
// `solid` cell and keeps as clear as it can of the `neighbours`.
RayOffsets RouteLine(int columns, CellSet solid, CellSet neighbours, Vec2i from, Vec2i to);

// From a line between the two cells to its shadow.
Vec2 LineShadowOffset(Vec2i from, Vec2i to);

}  // namespace tandrel
