/*
 * Reduces a level to the category numbers on its board and in its bank, then plays that reduced
 * board with bit sets. A Layout is read once from the level's text. A BoardState built from it
 * keeps the set of tiles left, and Kin and Partners filter through that set, so Merge only has to
 * clear bits.
 */
#include "levels/layout.h"

#include <algorithm>
#include <map>

#include "puzzle/board/line_of_sight.h"
#include "puzzle/content/category_data.h"
#include "puzzle/content/level_data.h"

namespace tandrel {

Layout Layout::Of(const LevelData& level) {
  Layout layout;
  for (const auto& row : FilterGrid(GridOfData(level.data))) {
    layout.columns = static_cast<int>(row.size());
    for (int x = 0; x < layout.columns; ++x)
      layout.cells[CellIndex({x, layout.rows})] = CategoryNumberOf(row[x]);
    ++layout.rows;
  }
  for (const std::string& id : level.properties.inventory) layout.bank.push_back(CategoryNumberOf(id));
  return layout;
}

Layout Layout::Anonymous() const {
  std::map<int, int> slots{{0, 0}};
  const auto rename = [&](int& category) {
    // The new number is worked out from the map's size before the insertion, so the seeded 0 keeps
    // empty cells at 0 and makes the first category -1: cells 7 0 4 7 become -1 0 -2 -1.
    category = slots.try_emplace(category, -static_cast<int>(slots.size())).first->second;
  };
  Layout layout = *this;
  std::ranges::for_each(layout.cells, rename);
  std::ranges::for_each(layout.bank, rename);
  std::ranges::sort(layout.bank, std::greater());
  return layout;
}

int Layout::CountCategories() const {
  return -std::ranges::min(Anonymous().cells);
}

BoardState::BoardState(const Layout& layout) : columns(layout.columns) {
  for (int cell = 0; cell < kMaxCells; ++cell) {
    const int category = layout.cells[cell];
    if (category == 0) continue;
    tiles |= CellBit(cell);
    if (std::ranges::count(layout.bank, category) > 0) waitingForBank |= CellBit(cell);
    for (int other = 0; other < kMaxCells; ++other) {
      if (layout.cells[other] == category) kin[cell] |= CellBit(other);
    }
  }
}

CellSet BoardState::Partners(int cell) const {
  CellSet partners = 0;
  for (CellSet rest = Kin(cell); rest != 0;) {
    const int other = PopCell(rest);
    if (CanSee(columns, tiles, CellAt(cell), CellAt(other))) partners |= CellBit(other);
  }
  return partners;
}

bool BoardState::IsMerged() const {
  for (CellSet rest = tiles; rest != 0;) {
    if (Kin(PopCell(rest)) != 0) return false;
  }
  return true;
}

void BoardState::Merge(int from, int into) {
  tiles &= ~CellBit(from);
  // `from` is already out of the set here, so Kin(into) counts only what is left.
  if (Kin(into) == 0 && !WaitsForBank(into)) tiles &= ~CellBit(into);
}

}  // namespace tandrel
