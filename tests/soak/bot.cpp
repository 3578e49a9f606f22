#include "soak/bot.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "levels/solver.h"
#include "play/level_play.h"
#include "puzzle/tutorial/ftue_manager.h"
#include "soak/way_home.h"

namespace tandrel {
namespace {

constexpr Seconds kLongestErrand = 3min;
constexpr Seconds kGlanceTime = 0.2s;
// A completed stack keeps its cell for this long.
constexpr Seconds kLeavingTime = 0.6s;
// The positions that it thinks through for a move.
constexpr std::size_t kForesight = 1000;
constexpr Vec2 kBesideTheBoard{540, 20};

// The first of these that is in reach leads on. The way home has its own.
std::vector<std::string_view> WaysTo(Bot::Goal goal) {
  switch (goal) {
    case Bot::Goal::Level:
      return {"try-again", "close", "accept", "next", "play", "tab-home"};
    case Bot::Goal::DailyLevel:
      return {"try-again", "close", "accept", "home", "play-daily", "tab-daily"};
    default:
      return {};
  }
}

// A lesson lights up the tiles that it wants touched.
bool IsLesson(const Sight& sight) {
  return sight.scene == "TutorialScene" || !std::ranges::all_of(sight.tiles, &Sight::Tile::selectable);
}

bool IsPlayable(const Sight& sight) {
  // Without its buttons the board is under an ad, unless it is giving a lesson.
  return sight.state == "Play" && sight.input && sight.popups.empty() &&
         (sight.HasButton("hint") ? !sight.tiles.empty() || sight.HasButton("word-bank") : IsLesson(sight));
}

std::vector<int> CategoriesOf(const Sight& sight) {
  std::set<int> categories;
  for (const Sight::Tile& tile : sight.tiles) categories.insert(tile.category);
  return {categories.begin(), categories.end()};
}

}  // namespace

void Bot::GoHome() {
  game.Start();
  WalkHome({.glance =
                [this] {
                  game.Wait(kGlanceTime);
                  return Glance();
                },
            .tap = [this](const Sight::Control& button) { game.TapAt(button.position); },
            .stepOn = [this](const Sight& sight) { Act(Goal::Home, sight); },
            .calmGlances = 6,
            .patience = kLongestErrand});
}

void Bot::Visit(std::string_view button) {
  GoHome();
  if (!game.Look().HasButton(button)) return;
  game.Tap(button);
  game.Wait(1s);
}

void Bot::Enter(Goal kind) {
  Pursue(kind, [](const Sight& sight) { return sight.scene == "MainScene" && IsPlayable(sight); });
}

void Bot::PlayToLastLink() {
  Pursue(Goal::Level, [this](const Sight& sight) {
    return IsPlayable(sight) && !sight.HasButton("word-bank") && CategoriesOf(sight).size() == 1 &&
           Plan(sight).size() == 1;
  });
}

void Bot::Finish() {
  bool couldPlay = false;
  Pursue(Goal::Level, [&](const Sight& sight) {
    const bool hasWon = couldPlay && sight.tiles.empty() && sight.state == "Stop";
    couldPlay = IsPlayable(sight) && !sight.tiles.empty();
    return hasWon;
  });
}

void Bot::Win(Goal kind) {
  Enter(kind);
  Finish();
}

void Bot::Pursue(Goal goal, const Condition& isDone) {
  game.Start();
  const Seconds end = Time::Now() + kLongestErrand;
  while (true) {
    const Sight sight = Glance();
    if (isDone(sight)) return;
    if (Time::Now() > end) throw std::runtime_error("The bot gets no further than " + sight.ToJson());
    Act(goal, sight);
  }
}

Sight Bot::Glance() {
  Sight sight = game.Look();
  if (sight.tiles.empty() && sight.state != "Play") boardSize = {0, 0};
  for (const Sight::Tile& tile : sight.tiles) {
    boardSize = {std::max(boardSize.x, tile.column + 1), std::max(boardSize.y, tile.row + 1)};
  }
  const bool wasShuffling = std::exchange(isShuffling, sight.HasPopup("ShufflePopup"));
  if (isShuffling && !wasShuffling) ++freeShuffles;
  return sight;
}

void Bot::Act(Goal goal, const Sight& sight) {
  if (IsPlayable(sight)) return Play(sight);

  std::vector<std::string_view> ways = WaysTo(goal);
  // Some win screens have no other way home, and the word bank's introduction leaves no other button.
  if (sight.HasButton("next") && !sight.HasText("Next Level")) ways.emplace_back("next");
  if (sight.buttons.size() == 1) ways.emplace_back("word-bank");

  const auto way = std::ranges::find_if(ways, [&](std::string_view name) { return sight.HasButton(name); });
  if (sight.HasPopup("SetNamePopup") && sight.HasButton("name") && !sight.HasButton("close")) {
    game.Tap("name");
    game.Type("Bot");
    game.WaitAndTap("submit");
  } else if (way != ways.end()) {
    game.Tap(*way);
  } else if (FTUEManager::IsWaitingForTap()) {
    game.TapAt(kBesideTheBoard);
  }
  game.Wait(kGlanceTime);
}

void Bot::Play(const Sight& sight) {
  if (IsLesson(sight)) {
    if (const std::vector<Vec2i> lit = Selectable(game); !lit.empty()) Link(game, lit);
    game.Wait(kGlanceTime);
  } else if (const auto chains = Plan(sight); !chains.empty()) {
    Link(game, chains.front());
  } else if (sight.HasButton("word-bank") && CategoriesOf(sight).size() == sight.tiles.size()) {
    game.Wait(kLeavingTime);
    if (game.Look().HasButton("word-bank")) game.Tap("word-bank");
  } else {
    // A board that a refill has locked is found out at the next release.
    game.TapAt(sight.tiles.front().position);
  }
}

std::vector<Chain> Bot::Plan(const Sight& sight) const {
  Layout layout{.columns = boardSize.x, .rows = boardSize.y, .bank = {}};
  for (const Sight::Tile& tile : sight.tiles)
    layout.cells[CellIndex({tile.column, tile.row})] = tile.category;
  if (sight.HasButton("word-bank")) {
    // Nothing tells which categories have words in the bank, so it first counts on none of them leaving.
    Layout cautious = layout;
    cautious.bank = CategoriesOf(sight);
    if (const auto chains = Solve(cautious, kForesight)) return *chains;
  }
  return PlanMoves(layout, kForesight);
}

}  // namespace tandrel
