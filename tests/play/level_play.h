#pragma once

#include <string>
#include <vector>

#include "levels/solver.h"
#include "play/game.h"
#include "puzzle/content/level_data.h"

// Playing the board by pointer. A cell is (column from the left, row from the top).
namespace tandrel {

inline constexpr int kStartingCoins = 2000;

// From rows of word ids, such as "35_1 52_1".
LevelData LevelOf(const std::vector<std::string>& rows);
// A player at that level who has finished the tutorial and seen every introduction.
Scenario AtLevel(int level);
// The same with a board of one's own, and a word bank.
Scenario OnBoard(const std::vector<std::string>& rows, const std::vector<std::string>& bank = {},
                 int level = 5);

// Taps "play" if home comes up, and waits until the board takes touches.
void EnterLevel(Game& game);
// The same with the daily play button in view: the home card's, or the calendar's.
void EnterDailyLevel(Game& game);
void WaitForPlay(Game& game);
// Expects the level to be stopped beneath a popup, closes it, and waits until the level plays again.
void ExpectStoppedUntilClosed(Game& game, Game::Caller caller = Game::Caller::current());

int Coins(Game& game);
int Hearts();
// On a daily level's clock.
int SecondsLeft();
// The cells whose tiles take a touch, in reading order.
std::vector<Vec2i> Selectable(Game& game);
// Throws when no tile is in play there.
Sight::Tile TileAt(Game& game, Vec2i cell);
// Presses on the first tile and moves through the others; `Link` also lets go.
void HoldChain(Game& game, const std::vector<Vec2i>& cells);
void Link(Game& game, const std::vector<Vec2i>& cells);
// Links two neighbours of different categories.
void MakeWrongLink(Game& game);
// Until the offer of more hearts is up.
void LoseAllHearts(Game& game);
// Links two words of a category that has more, which leaves a stack.
void LinkAPair(Game& game);
// The chains that clear the board, or else any one link, or none.
std::vector<Chain> PlanMoves(const Layout& layout, std::size_t maxBoards = SIZE_MAX);
// Plays on, with the word bank where it is needed, until the release that wins.
void PlayToWin(Game& game, Seconds pauseBeforeLink = 0s);
// Through the settings popup.
void QuitLevel(Game& game);

// Waits until an introduction asks for a tap, and taps beside the board.
void TapToContinue(Game& game);
// Taps on, and then holds the stack.
void FollowCategoryIntroduction(Game& game);

}  // namespace tandrel
