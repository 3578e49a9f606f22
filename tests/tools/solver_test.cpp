/*
 * Tests the solver, the simulated players and the layout designer on shipped levels, small
 * hand-made boards and one generated board. `IsSolvedBy` replays the chains on its own copy of the
 * layout, so the caller's layout stays as it was.
 */
#include "levels/solver.h"

#include <algorithm>

#include "levels/content_files.h"
#include "levels/layout_designer.h"
#include "levels/playtest.h"
#include "puzzle/board/line_of_sight.h"
#include "support/engine_test.h"
#include "support/level_rows.h"

namespace tandrel {
namespace {

// Plays whole chains as the game does, with none of the solver's own bookkeeping.
testing::AssertionResult IsSolvedBy(Layout layout, const std::vector<Chain>& chains) {
  const auto tilesOf = [&](int category) { return std::ranges::count(layout.cells, category); };
  const auto isInBank = [&](int category) { return std::ranges::count(layout.bank, category) > 0; };
  for (const Chain& chain : chains) {
    // Worked out once for each chain: cells that this chain empties still count as solid for its
    // later links and open up only for the next chain.
    CellSet solid = 0;
    for (int i = 0; i < kMaxCells; ++i) solid |= layout.cells[i] != 0 ? CellBit(i) : 0;
    // A reference into the copied cells. The last cell of a chain is where its tiles gather, so a
    // chain must not be empty.
    int& stack = layout.cells[CellIndex(chain.back())];
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
      // The tile is taken away as its link is checked. A chain that comes back to the cell finds 0
      // there and is refused.
      const int category = std::exchange(layout.cells[CellIndex(chain[i])], 0);
      if (category == 0 || category != stack || !CanSee(layout.columns, solid, chain[i], chain[i + 1])) {
        return testing::AssertionFailure() << "an illegal link from cell " << CellIndex(chain[i]);
      }
    }
    // The cell opens when this is the last tile of its category and the bank holds no more.
    // Otherwise the stack stays and keeps blocking sight.
    if (tilesOf(stack) == 1 && !isInBank(stack)) stack = 0;
  }
  // A single stack whose category is still in the bank may stay, but two tiles of one category may
  // not.
  for (const int left : layout.cells) {
    if (left != 0 && (tilesOf(left) > 1 || !isInBank(left)))
      return testing::AssertionFailure() << left << " is left";
  }
  return testing::AssertionSuccess();
}

using Solver = EngineTest;

TEST_F(Solver, ClearsEveryShippedLevelWithLegalChains) {
  for (const LevelSeries* series : {&LevelSeries::Main(), &LevelSeries::Daily()}) {
    for (const auto& [number, level] : ReadLevels(*series)) {
      const Layout layout = Layout::Of(level);
      // A level without a solution gives no chains, so the failure names a tile that is left.
      ASSERT_TRUE(IsSolvedBy(layout, Solve(layout).value_or(std::vector<Chain>{})))
          << series->resource(number);
    }
  }
}

TEST_F(Solver, KnowsThatAStackWaitingForTheBankStaysInTheWay) {
  // The two 2s stand between the 1s in a single column. Once joined they vanish from the open
  // board, and the 1s see each other. With another 2 in the bank their stack stays, and the 1s
  // never meet.
  const Layout open = Layout::Of(LevelOfRows({"1", "2", "2", "1"}));
  const Layout walled = Layout::Of(LevelOfRows({"1", "2", "2", "1"}, {"2"}));
  EXPECT_TRUE(IsSolvedBy(open, Solve(open).value()));
  EXPECT_FALSE(Solve(walled));
  for (const Player player : kPlayers) {
    EXPECT_FALSE(GetsStuck(open, player, engine.Chance()));
    EXPECT_TRUE(GetsStuck(walled, player, engine.Chance()));
  }
}

TEST_F(Solver, GivesUpOnAHopelessBoardWithoutTryingEveryOrder) {
  // Nothing here measures time. A search through every order would show only as a test that runs
  // far too long.
  EXPECT_FALSE(Solve(Layout::Of(LevelOfRows({"1 2 3 4", "5 6 7 8", "3 4 1 2", "7 8 5 6", "9 10 11 12",
                                             "13 13 14 14", "13 13 14 14", "11 12 9 10", "15 15 15 15"},
                                            {"5", "6", "7", "8"}))));
}

TEST(LayoutDesigner, FollowsThePlanAndMakesABoardThatRarelyJams) {
  Random random(5);
  const Layout layout =
      DesignLayout({.columns = 4, .rows = 6, .categories = 6, .cutOffGroups = 3}, {}, random);
  // Four columns of six rows make 24 tiles, so all other cells must be 0.
  EXPECT_EQ(std::ranges::count(layout.cells, 0), kMaxCells - 24);
  EXPECT_EQ(layout.CountCategories(), 6);
  EXPECT_GE(CountCutOffGroups(layout), 3);
  int stuck = 0;
  // At most 10 stuck games in 200 is one in twenty. The games share one generator, so they draw
  // different numbers, while its fixed seed makes the total repeatable.
  for (int game = 0; game < 200; ++game) stuck += GetsStuck(layout, Player::Pairs, random);
  EXPECT_LE(stuck, 10);
}

}  // namespace
}  // namespace tandrel
