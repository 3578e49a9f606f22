#pragma once

#include <cstdint>

#include "engine/core/geometry.h"

// A cell is (column from the left, row from the top). Lengths are in world units.
namespace tandrel {

inline constexpr int kMaxColumns = 4;
inline constexpr int kMaxRows = 9;
inline constexpr int kMaxCells = kMaxColumns * kMaxRows;

// What a tile hides from view. Any smaller, and links would slip between the tiles of a full board.
inline constexpr Vec2 kGridColliderSize{1.05f, 0.47f};

// The distance between the centres of neighbouring tiles.
constexpr Vec2 TileSpacing(int columns) {
  return {columns == 2 ? 1.6f : columns == 3 ? 1.3f : 1.15f, 0.58f};
}

// Relative to the centre of the bottom left tile.
constexpr Vec2 CellPosition(Vec2i cell, int columns, int rows) {
  const Vec2 spacing = TileSpacing(columns);
  return {static_cast<float>(cell.x) * spacing.x, static_cast<float>(rows - 1 - cell.y) * spacing.y};
}

// Cells are numbered as in a level file, four to a row however narrow the board is.
constexpr int CellIndex(Vec2i cell) {
  return cell.y * kMaxColumns + cell.x;
}

constexpr Vec2i CellAt(int index) {
  return {index % kMaxColumns, index / kMaxColumns};
}

// One bit for each cell, by its index.
using CellSet = std::uint64_t;

constexpr CellSet CellBit(int index) {
  return CellSet{1} << index;
}

constexpr CellSet CellBit(Vec2i cell) {
  return CellBit(CellIndex(cell));
}

}  // namespace tandrel
