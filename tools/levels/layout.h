#pragma once

#include <array>
#include <bit>
#include <vector>

#include "puzzle/board/board_geometry.h"

namespace tandrel {

struct LevelData;

// A board without its words: all that matters to whether it can be cleared.
struct Layout {
  // Of a level or a template.
  static Layout Of(const LevelData& level);

  // With the categories numbered -1, -2, ... in reading order, so that two levels that differ only in their
  // words are equal.
  Layout Anonymous() const;

  int CountCategories() const;
  bool operator==(const Layout&) const = default;

  int columns = 0;
  int rows = 0;
  // By cell index, the category of a word or a stack; 0 for an empty cell.
  std::array<int, kMaxCells> cells{};
  // The category of each word in the bank.
  std::vector<int> bank;
};

// Removes the first cell from a set that is not empty, and returns its index.
inline int PopCell(CellSet& cells) {
  const int index = std::countr_zero(cells);
  cells &= cells - 1;
  return index;
}

// A layout being played by the game's rules. Small and quick to copy, for searches. Cells are given by index.
class BoardState {
 public:
  explicit BoardState(const Layout& layout);

  CellSet Tiles() const { return tiles; }
  // The other tiles of this tile's category, and those of them that it sees.
  CellSet Kin(int cell) const { return kin[cell] & tiles & ~CellBit(cell); }
  CellSet Partners(int cell) const;
  bool WaitsForBank(int cell) const { return (waitingForBank & CellBit(cell)) != 0; }
  // Every category is complete, or down to one tile that waits for the bank.
  bool IsMerged() const;

  // Links one tile into another, which goes too if that completes the category.
  void Merge(int from, int into);

 private:
  int columns;
  CellSet tiles = 0;
  CellSet waitingForBank = 0;
  std::array<CellSet, kMaxCells> kin{};
};

}  // namespace tandrel
