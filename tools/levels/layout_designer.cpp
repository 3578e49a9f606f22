#include "levels/layout_designer.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/core/random.h"
#include "levels/playtest.h"
#include "puzzle/board/line_of_sight.h"

namespace tandrel {
namespace {

constexpr int kMaxTilesOfCategory = 6;
constexpr int kBankWordsOfCategory = 4;
constexpr int kCandidates = 300;
constexpr int kMaxAttempts = 1'000'000;
constexpr int kTrialRounds = 100;

// Plays a level backwards. Every tile is put where it sees one of its kind, so taking them off again in the
// opposite order is a solution.
class BackwardsBuilder {
 public:
  BackwardsBuilder(const LayoutPlan& plan, Random& random)
      : plan(plan), random(random), tilesOf(plan.categories + 1), scatterPercent(random.Between(10, 70)) {
    layout.columns = plan.columns;
    layout.rows = plan.rows;
    for (int i = 0; i < plan.columns * plan.rows; ++i) {
      emptyCells.push_back(CellIndex({i % plan.columns, i / plan.columns}));
    }
  }

  // None when the board closes up around a cell that no category can take.
  std::optional<Layout> Build() {
    // The stacks that wait for the bank are still there when the solution ends.
    const int bankCategories = (plan.bankWords + kBankWordsOfCategory - 1) / kBankWordsOfCategory;
    for (int i = 0; i < plan.bankWords; ++i) layout.bank.push_back(1 + i % bankCategories);
    for (int category = 1; category <= bankCategories; ++category) Place(category, random.Pick(emptyCells));

    std::vector<int> turns;
    turns.reserve(emptyCells.size());
    for (int i = 0; i < std::ssize(emptyCells); ++i) turns.push_back(plan.categories - i % plan.categories);
    random.Shuffle(turns);
    for (const int category : turns) Grow(category);
    while (!emptyCells.empty()) {
      if (std::ranges::none_of(turns, [&](int category) { return Grow(category); })) return std::nullopt;
    }

    for (int category = 1; category <= plan.categories; ++category) {
      if (std::popcount(tilesOf[category]) < kMinWordsOfCategory) return std::nullopt;
    }
    return layout.Anonymous();
  }

 private:
  bool Grow(int category) {
    if (emptyCells.empty() || std::popcount(tilesOf[category]) == kMaxTilesOfCategory) return false;
    // A category's last two tiles leave together, so they arrive together.
    if (tilesOf[category] == 0) Place(category, random.Pick(emptyCells));

    constexpr CellSet kFullBoard = ~CellSet{0};
    const CellSet obstacles = random.Below(100) < scatterPercent ? solid : kFullBoard;
    random.Shuffle(emptyCells);
    for (const CellSet blocking : {obstacles, solid}) {
      const auto cell =
          std::ranges::find_if(emptyCells, [&](int at) { return Sees(at, category, blocking); });
      if (cell == emptyCells.end()) continue;
      Place(category, *cell);
      return true;
    }
    return false;
  }

  bool Sees(int cell, int category, CellSet blocking) const {
    for (CellSet rest = tilesOf[category]; rest != 0;) {
      if (CanSee(plan.columns, blocking, CellAt(cell), CellAt(PopCell(rest)))) return true;
    }
    return false;
  }

  void Place(int category, int cell) {
    layout.cells[cell] = category;
    tilesOf[category] |= CellBit(cell);
    solid |= CellBit(cell);
    std::erase(emptyCells, cell);
  }

  const LayoutPlan& plan;
  Random& random;
  Layout layout;
  std::vector<int> emptyCells;
  std::vector<CellSet> tilesOf;
  CellSet solid = 0;
  // How often a tile may land anywhere in sight of its kind, rather than next to one.
  int scatterPercent;
};

// Four of a kind in a straight line, or a row of three, give a category away by its shape.
bool HasStripe(const Layout& layout) {
  const auto isRun = [&](Vec2i start, Vec2i step, int length) {
    for (int i = 1; i < length; ++i) {
      const Vec2i cell = start + step * i;
      if (cell.x >= layout.columns || cell.y >= layout.rows) return false;
      if (layout.cells[CellIndex(cell)] != layout.cells[CellIndex(start)]) return false;
    }
    return true;
  };
  for (int y = 0; y < layout.rows; ++y) {
    if (isRun({0, y}, {1, 0}, std::max(3, layout.columns))) return true;
    for (int x = 0; x < layout.columns; ++x) {
      if (isRun({x, y}, {0, 1}, std::min(4, layout.rows))) return true;
    }
  }
  return false;
}

// Gives up once the count reaches `limit`.
int CountStuckGames(const Layout& layout, int limit, Random& random) {
  int stuck = 0;
  for (int round = 0; round < kTrialRounds && stuck < limit; ++round) {
    for (const Player player : kPlayers) stuck += GetsStuck(layout, player, random);
  }
  return stuck;
}

}  // namespace

int CountCutOffGroups(const Layout& layout) {
  const BoardState board(layout);
  int count = 0;
  for (CellSet ungrouped = board.Tiles(); ungrouped != 0;) {
    const int first = PopCell(ungrouped);
    for (CellSet frontier = CellBit(first); frontier != 0;) {
      const CellSet reached = board.Partners(PopCell(frontier)) & ungrouped;
      frontier |= reached;
      ungrouped &= ~reached;
    }
    count += (board.Kin(first) & ungrouped) != 0;
  }
  return count;
}

Layout DesignLayout(const LayoutPlan& plan, std::span<const Layout> toAvoid, Random& random) {
  std::optional<Layout> best;
  int fewestStuck = std::numeric_limits<int>::max();
  for (int attempt = 0, tried = 0; attempt < kMaxAttempts && tried < kCandidates && fewestStuck > 0;
       ++attempt) {
    const auto layout = BackwardsBuilder(plan, random).Build();
    if (!layout || HasStripe(*layout) || CountCutOffGroups(*layout) < plan.cutOffGroups) continue;
    if (std::ranges::count(toAvoid, layout->cells, &Layout::cells) > 0) continue;

    ++tried;
    if (const int stuck = CountStuckGames(*layout, fewestStuck, random); stuck < fewestStuck) {
      fewestStuck = stuck;
      best = layout;
    }
  }
  if (!best) throw std::runtime_error("no layout fits the plan");
  return *best;
}

}  // namespace tandrel
