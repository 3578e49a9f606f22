#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "play/game.h"

namespace tandrel {

// A sensible player who has only the pointer and `Look`. Each errand begins on whatever screen the game
// shows, deals with all that comes up on the way, and throws when it gets nowhere.
class Bot {
 public:
  enum class Goal { Home, Level, DailyLevel };

  explicit Bot(Game& game) : game(game) {}

  // It wins a level that is in the way.
  void GoHome();
  // From home to what that button opens, if there is one.
  void Visit(std::string_view button);
  // Until a board takes touches. The daily level is the one that the calendar offers.
  void Enter(Goal kind);
  // Until a single link is left to make.
  void PlayToLastLink();
  // Until the release that wins.
  void Finish();
  void Win(Goal kind);

  int FreeShuffles() const { return freeShuffles; }

 private:
  using Condition = std::function<bool(const Sight&)>;

  void Pursue(Goal goal, const Condition& isDone);
  // Also keeps count of what the screen does not show for long.
  Sight Glance();
  void Act(Goal goal, const Sight& sight);
  void Play(const Sight& sight);
  std::vector<std::vector<Vec2i>> Plan(const Sight& sight) const;

  Game& game;
  // In cells. It is remembered, because a board does not show its empty columns.
  Vec2i boardSize{0, 0};
  int freeShuffles = 0;
  bool isShuffling = false;
};

}  // namespace tandrel
