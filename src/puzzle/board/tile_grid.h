#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace tandrel {

class TileController;

// The board's cells. Each holds a tile for the whole level; an inactive tile is an empty cell.
// It iterates column by column from the left, and down each column.
class TileGrid {
 public:
  TileGrid() = default;
  TileGrid(int columns, int rows) : columns(columns), rows(rows), tiles(columns * rows) {}

  // Whether there is a board.
  explicit operator bool() const { return !tiles.empty(); }
  int Columns() const { return columns; }
  int Rows() const { return rows; }
  // Rows count from the top.
  TileController& At(int column, int row) const { return *tiles.at(column * rows + row); }
  void Put(Vec2i cell, TileController& tile) { tiles.at(cell.x * rows + cell.y) = &tile; }

  // Exchanges the cells of two tiles, and tells them so.
  void Swap(TileController& first, TileController& second);

  auto begin() const { return tiles.begin(); }
  auto end() const { return tiles.end(); }

  // Row by row, each from the left.
  std::vector<TileController*> TopDown() const;
  std::vector<TileController*> BottomUp() const;

 private:
  int columns = 0;
  int rows = 0;
  std::vector<TileController*> tiles;
};

}  // namespace tandrel
