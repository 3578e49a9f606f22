#include "levels/solver.h"

#include <algorithm>
#include <unordered_set>

namespace tandrel {
namespace {

struct Link {
  int from;
  int into;
};

// Taking a tile away never hides another, so whatever a chain does, its links can do one by one. That leaves
// only pairs to search.
class Search {
 public:
  bool Clear(const BoardState& board) {
    if (board.IsMerged()) return true;
    if (!visited.insert(board.Tiles()).second) return false;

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
  // The tiles with the fewest partners first: taking the end of a row leaves the rest in touch.
  static std::vector<Link> LinksOf(const BoardState& board) {
    std::array<int, kMaxCells> partnerCounts{};
    std::vector<Link> found;
    for (CellSet rest = board.Tiles(); rest != 0;) {
      const int from = PopCell(rest);
      CellSet partners = board.Partners(from);
      partnerCounts[from] = std::popcount(partners);
      while (partners != 0) found.push_back({from, PopCell(partners)});
    }
    std::ranges::sort(found, {}, [&](Link link) {
      return std::array{partnerCounts[link.from], -partnerCounts[link.into], link.from, link.into};
    });
    return found;
  }

  std::unordered_set<CellSet> visited;
};

}  // namespace

std::optional<std::vector<Chain>> Solve(const Layout& layout) {
  BoardState board(layout);
  Search search;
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
