/*
 * Gives the tests their levels and the moves to play them. `AtLevel` and `OnBoard` make the
 * scenario; most of the rest needs a running `Game`, and the calls that touch tiles need an
 * entered level. Links are made as a player would, by pressing, moving and releasing at tile
 * positions read from the screen. `PlayToWin` turns that same view into a `Layout`, plans chains
 * on it and links them until the board and the word bank are both empty.
 */
#include "play/level_play.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "foundation/reference_holder.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/board/line_of_sight.h"
#include "puzzle/hearts/health_controller.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/tutorial/ftue_manager.h"
#include "ui/level/game_play_screen.h"

namespace tandrel {
namespace {

// Of a completed stack.
constexpr Seconds kLeavingTime = 0.6s;

Layout LayoutOf(const Sight& sight) {
  const TileGrid& grid = ReferenceHolder::GridManager->Grid();
  Layout layout{.columns = grid.Columns(), .rows = grid.Rows(), .bank = {}};
  std::map<int, int> wordsOnBoard;
  for (const Sight::Tile& tile : sight.tiles) {
    layout.cells[CellIndex({tile.column, tile.row})] = tile.category;
    wordsOnBoard[tile.category] += tile.value;
  }
  // A category goes into the bank once, however many of its words are missing: with 5 words in all
  // and 3 on the board, the list gets one entry, not two.
  for (const auto& [category, words] : wordsOnBoard) {
    if (words < ReferenceHolder::GameManager->currentCategoriesData.At(category).count) {
      layout.bank.push_back(category);
    }
  }
  return layout;
}

// The first two tiles that see each other and whose categories suit.
void LinkFirstPair(Game& game, bool (*suits)(int first, int second)) {
  const std::vector<Sight::Tile> tiles = game.Look().tiles;
  const GridManager& board = *ReferenceHolder::GridManager;
  for (const Sight::Tile& first : tiles) {
    for (const Sight::Tile& second : tiles) {
      const Chain pair{{first.column, first.row}, {second.column, second.row}};
      if (suits(first.category, second.category) &&
          CanSee(board.Grid().Columns(), board.SolidCells(), pair[0], pair[1])) {
        return Link(game, pair);
      }
    }
  }
  throw std::runtime_error("No such link is possible.");
}

}  // namespace

Scenario AtLevel(int level) {
  // The flags mark the tutorial and the introductions as seen, so that they do not stop play.
  // Tests erase the one they want.
  return {.stored = {{"TutorialSceneCompleted", 1},
                     {"PlayerLevel", level},
                     {"FirstHeart", 1},
                     {"FirstInventorySeen", 1},
                     {"FirstInfoIntroductionSeen", 1},
                     {"StarHuntInfoPopupSeen", 1}}};
}

LevelData LevelOf(const std::vector<std::string>& rows) {
  std::vector<std::string> cells;
  for (const std::string& row : rows) {
    std::vector<std::string> ids = Split(row, ' ');
    // Each row is filled up to `kMaxColumns` with "0", so that row r starts at index r *
    // kMaxColumns. A longer row is cut off.
    ids.resize(kMaxColumns, "0");
    cells.insert(cells.end(), ids.begin(), ids.end());
  }
  cells.resize(kMaxCells, "0");
  return {cells, {}};
}

Scenario OnBoard(const std::vector<std::string>& rows, const std::vector<std::string>& bank, int level) {
  Scenario scenario = AtLevel(level);
  scenario.remoteConfig[fmt::format("Level_{}", level)] = {
      {"data", LevelOf(rows).data}, {"properties", {{"level_name", "test"}, {"inventory", bank}}}};
  return scenario;
}

void EnterLevel(Game& game) {
  // A start may lead home, where play has to be tapped, or straight into a level, where the tiles
  // are already there.
  game.WaitUntil([&] { return game.Look().HasButton("play") || !game.Look().tiles.empty(); });
  if (game.Look().tiles.empty()) game.WaitAndTap("play");
  WaitForPlay(game);
}

void EnterDailyLevel(Game& game) {
  game.WaitAndTap("play-daily");
  WaitForPlay(game);
}

void WaitForPlay(Game& game) {
  game.WaitUntil([&] {
    const Sight sight = game.Look();
    return sight.state == "Play" && sight.input && sight.popups.empty() && !sight.tiles.empty();
  });
}

void ExpectStoppedUntilClosed(Game& game, Game::Caller caller) {
  const testing::ScopedTrace trace(caller.file_name(), static_cast<int>(caller.line()),
                                   "stopped until closed");
  EXPECT_EQ(game.Look().state, "Stop");
  game.Tap("close");
  WaitForPlay(game);
}

std::vector<Vec2i> Selectable(Game& game) {
  std::vector<Vec2i> cells;
  for (const Sight::Tile& tile : game.Look().tiles) {
    if (tile.selectable) cells.emplace_back(tile.column, tile.row);
  }
  return cells;
}

int Coins(Game& game) {
  return game.Store().GetInt("PlayerCoin", kStartingCoins);
}

int Hearts() {
  return HealthController::Instance()->CurrentHealth();
}

int SecondsLeft() {
  return GamePlayScreen::Instance()->DailyRemainingTime();
}

Sight::Tile TileAt(Game& game, Vec2i cell) {
  const Sight sight = game.Look();
  for (const Sight::Tile& tile : sight.tiles) {
    if (Vec2i{tile.column, tile.row} == cell) return tile;
  }
  throw std::runtime_error(fmt::format("No tile at {}, {} in {}", cell.x, cell.y, sight.ToJson()));
}

// Leaves the finger down, so the caller has to release it. The list must not be empty, and a cell
// without a tile throws.
void HoldChain(Game& game, const std::vector<Vec2i>& cells) {
  game.Press(TileAt(game, cells.front()).position);
  for (auto cell = cells.begin() + 1; cell != cells.end(); ++cell) game.Move(TileAt(game, *cell).position);
}

void Link(Game& game, const std::vector<Vec2i>& cells) {
  HoldChain(game, cells);
  game.Release();
}

void MakeWrongLink(Game& game) {
  LinkFirstPair(game, [](int first, int second) { return first != second; });
}

void LinkAPair(Game& game) {
  LinkFirstPair(game, [](int first, int second) {
    // A category of two words would be complete with this link and leave no stack, so it is passed
    // over.
    return first == second && ReferenceHolder::GameManager->currentCategoriesData.At(first).count > 2;
  });
}

void LoseAllHearts(Game& game) {
  for (int heart = 0; heart < 3; ++heart) {
    WaitForPlay(game);
    MakeWrongLink(game);
    game.Wait(1s);
  }
  game.WaitForButton("revive");
}

std::vector<Chain> PlanMoves(const Layout& layout, std::size_t maxBoards) {
  // When no full solution turns up within `maxBoards`, one link that is possible now is returned
  // instead, and the caller can plan again from the board it leads to. An empty result means that
  // there is nothing to link.
  if (const auto solution = Solve(layout, maxBoards)) return *solution;
  const BoardState state(layout);
  for (CellSet tiles = state.Tiles(); tiles != 0;) {
    const int cell = PopCell(tiles);
    if (CellSet partners = state.Partners(cell)) return {{CellAt(cell), CellAt(PopCell(partners))}};
  }
  return {};
}

void PlayToWin(Game& game, Seconds pauseBeforeLink) {
  constexpr int kMaxRounds = 100;
  for (int round = 0; round < kMaxRounds; ++round) {
    // Tiles are not asked for, unlike in `WaitForPlay`, because the board may be empty while the
    // bank still has words.
    game.WaitUntil([&] { return game.Look().state == "Play" && game.Look().popups.empty(); });
    const std::vector<Chain> chains = PlanMoves(LayoutOf(game.Look()));
    for (const Chain& chain : chains) {
      game.Wait(pauseBeforeLink);
      Link(game, chain);
    }
    if (game.Look().tiles.empty() && ReferenceHolder::GridManager->InventoryCount() == 0) return;
    if (!chains.empty()) continue;

    if (ReferenceHolder::GridManager->IsTherePotentialMove()) {
      // Gives a stack that has just been completed time to leave before the bank is tapped.
      game.Wait(kLeavingTime);
      game.WaitAndTap("word-bank");
    } else {
      // A board that a refill has locked is found out at the next release.
      game.TapAt(game.Look().tiles.front().position);
    }
  }
  throw std::runtime_error("The level was not won: " + game.Look().ToJson());
}

void QuitLevel(Game& game) {
  for (const char* button : {"settings", "home", "quit"}) game.WaitAndTap(button);
}

void TapToContinue(Game& game) {
  // An earlier tap would be ignored and the introduction would stay.
  game.WaitUntil(FTUEManager::IsWaitingForTap);
  game.TapAt({540, 20});
}

void FollowCategoryIntroduction(Game& game) {
  TapToContinue(game);
  WaitForPlay(game);
  // In this phase the new stack is the one selectable tile, so the chain has a single cell.
  // Pressing and releasing it is the hold that ends the introduction.
  Link(game, Selectable(game));
}

}  // namespace tandrel
