/*
 * Swaps tiles between cells and lists the board row by row, over a store that runs column by
 * column.
 */
#include "puzzle/board/tile_grid.h"

#include "puzzle/board/tile_controller.h"

namespace tandrel {

void TileGrid::Swap(TileController& first, TileController& second) {
  // The tiles trade their own cells first, as Put then files each under its new one.
  std::swap(first.indicies, second.indicies);
  Put(first.indicies, first);
  Put(second.indicies, second);
}

std::vector<TileController*> TileGrid::TopDown() const {
  std::vector<TileController*> ordered;
  ordered.reserve(columns * rows);
  for (int i = 0; i < columns * rows; ++i) ordered.push_back(&At(i % columns, i / columns));
  return ordered;
}

std::vector<TileController*> TileGrid::BottomUp() const {
  std::vector<TileController*> ordered;
  ordered.reserve(columns * rows);
  // With 4 columns and 5 rows, i = 5 gives column 1 of row 3, one above the bottom.
  for (int i = 0; i < columns * rows; ++i) ordered.push_back(&At(i % columns, rows - 1 - i / columns));
  return ordered;
}

}  // namespace tandrel
