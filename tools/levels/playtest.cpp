/*
 * Plays a level against itself by chance. GetsStuck builds a board from the layout, has
 * ChooseChain pick a chain and merges it link by link until the board is merged, then lets Refill
 * deal the bank into the free cells and starts over. A chain is chosen entirely on the board as it
 * stood before its first link.
 */
#include "levels/playtest.h"

#include "engine/core/random.h"

namespace tandrel {
namespace {

using Partners = std::array<CellSet, kMaxCells>;

struct Path {
  void Add(int cell) {
    cells[length++] = static_cast<std::int8_t>(cell);
    taken |= CellBit(cell);
  }
  // Needs at least one cell on the path, since it looks from the last one.
  CellSet WaysOn(const Partners& partners) const { return partners[cells[length - 1]] & ~taken; }

  std::array<std::int8_t, kMaxCells> cells{};
  int length = 0;
  CellSet taken = 0;
};

int PickCell(CellSet cells, Random& random) {
  for (int skipped = random.Below(std::popcount(cells)); skipped > 0; --skipped) PopCell(cells);
  return PopCell(cells);
}

// One of the longest paths that go on from this one through `ways`.
Path Longest(const Path& path, CellSet ways, const Partners& partners, Random& random) {
  Path best = path;
  for (int ties = 0; ways != 0;) {
    Path next = path;
    next.Add(PopCell(ways));
    next = Longest(next, next.WaysOn(partners), partners, random);
    // A longer path restarts the count and is taken at once; the k-th way of equal length replaces
    // it with a chance of 1 in k, which leaves each tied way equally likely.
    if (next.length > best.length) ties = 0;
    if (next.length >= best.length && random.Below(++ties) == 0) best = next;
  }
  return best;
}

// Empty when no link is left.
Path ChooseChain(const BoardState& board, Player player, Random& random) {
  Partners partners{};
  CellSet ways = 0;
  for (CellSet rest = board.Tiles(); rest != 0;) {
    const int cell = PopCell(rest);
    partners[cell] = board.Partners(cell);
    ways |= partners[cell];
  }

  Path path;
  if (player == Player::Greedy) return Longest(path, ways, partners, random);
  while (ways != 0 && (player == Player::Wanderer || path.length < 2)) {
    path.Add(PickCell(ways, random));
    ways = path.WaysOn(partners);
  }
  return path;
}

void Refill(Layout& layout, CellSet tiles, Random& random) {
  random.Shuffle(layout.bank);
  for (int cell = 0; cell < layout.rows * kMaxColumns; ++cell) {
    // Cells are numbered by full rows of `kMaxColumns`, so a narrower layout has to skip the rest
    // of each row.
    if (CellAt(cell).x >= layout.columns || (tiles & CellBit(cell)) != 0) continue;
    // Merged-away cells still hold their old category here, so they must become 0 once the bank
    // runs out.
    layout.cells[cell] = layout.bank.empty() ? 0 : layout.bank.back();
    if (!layout.bank.empty()) layout.bank.pop_back();
  }
}

}  // namespace

bool GetsStuck(Layout layout, Player player, Random& random) {
  while (true) {
    BoardState board(layout);
    while (!board.IsMerged()) {
      const Path chain = ChooseChain(board, player, random);
      if (chain.length == 0) return true;
      for (int i = 1; i < chain.length; ++i) board.Merge(chain.cells[i - 1], chain.cells[i]);
    }
    if (layout.bank.empty()) return false;
    // Words remain but no cell is free for them. Past this check each refill takes at least one
    // from the bank, so the loop ends.
    if (std::popcount(board.Tiles()) == layout.columns * layout.rows) return true;
    Refill(layout, board.Tiles(), random);
  }
}

}  // namespace tandrel
