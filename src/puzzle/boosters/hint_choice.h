#pragma once

#include <vector>

#include "puzzle/board/board_geometry.h"

namespace tandrel {

class Random;

// A word that does not show its category yet.
struct PlainTile {
  Vec2i cell;
  int category;
};

// The cells that the hint booster reveals: two of a category that face each other, or else two of a category,
// or else any two, or whatever is left.
std::vector<Vec2i> ChooseHint(std::vector<PlainTile> tiles, int columns, CellSet solid, Random& random);

}  // namespace tandrel
