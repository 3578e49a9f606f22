#include "levels/solver.h"

#include <unordered_set>

namespace tandrel {
namespace {

struct Link {
  int from;
  int into;
};

// When all of a tile's category is connected by sight, the link that takes away the tile found last from
// there: the others stay connected without it.
std::optional<Link> FirstLinkToComplete(const BoardState& board, int cell) {
  if (board.WaitsForBank(cell)) return std::nullopt;

  std::optional<Link> last;
  CellSet unreached = board.Kin(cell);
  for (CellSet frontier = CellBit(cell); frontier != 0;) {
    const int at = PopCell(frontier);
    CellSet reached = board.Partners(at) & unreached;
    frontier |= reached;
    unreached &= ~reached;
    while (reached != 0) last = Link{PopCell(reached), at};
  }
  return unreached == 0 ? last : std::nullopt;
}

// Taking a tile away never hides another, so whatever a chain does, its links can do one by one. That leaves
// only pairs to search.
class Search {
 public:
  explicit Search(std::size_t maxBoards) : maxBoards(maxBoards) {}

  bool Clear(const BoardState& board) {
    if (board.IsMerged()) return true;
    if (visited.size() >= maxBoards || !visited.insert(board.Tiles()).second) return false;

    for (const Link link : LinksOf(board)) {
      BoardState next = board;
      next.Merge(link.from, link.into);
      links.push_back(link);
      if (Clear(next)) return true;
      links.pop_back();
    }
    return false;
  }

  std::vector<Link> links;

 private:
  // Completing a category can only help, so where that is possible nothing else needs trying.
  static std::vector<Link> LinksOf(const BoardState& board) {
    std::vector<Link> found;
    for (CellSet rest = board.Tiles(); rest != 0;) {
      const int from = PopCell(rest);
      if (const auto link = FirstLinkToComplete(board, from)) return {*link};
      for (CellSet partners = board.Partners(from); partners != 0;)
        found.push_back({from, PopCell(partners)});
    }
    return found;
  }

  std::size_t maxBoards;
  std::unordered_set<CellSet> visited;
};

}  // namespace

std::optional<std::vector<Chain>> Solve(const Layout& layout, std::size_t maxBoards) {
  BoardState board(layout);
  Search search(maxBoards);
  if (!search.Clear(board)) return std::nullopt;

  // Tiles stay until the finger lifts, so a link extends a chain only if it was open when the chain began.
  std::vector<Chain> chains;
  BoardState atChainStart = board;
  for (const Link link : search.links) {
    const bool extends = !chains.empty() && chains.back().back() == CellAt(link.from) &&
                         (atChainStart.Partners(link.from) & CellBit(link.into)) != 0;
    if (!extends) {
      chains.push_back({CellAt(link.from)});
      atChainStart = board;
    }
    chains.back().push_back(CellAt(link.into));
    board.Merge(link.from, link.into);
  }
  return chains;
}

}  // namespace tandrel
