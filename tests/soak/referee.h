#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "play/game.h"

namespace tandrel {

// Knows what must hold whatever the player does. A broken rule throws `std::runtime_error`.
class Referee {
 public:
  explicit Referee(Game& game) : game(game) {}

  void CheckFrame();
  // What is too slow to check in every frame.
  void CheckMove();
  // The game has been started anew.
  void Forget() { last = {}; }
  // Why a player who has kept still for a while could not go on from here; empty when they could.
  static std::string FindObstacle(const Sight& sight);

  // The scenes, popups that have been on show.
  const std::set<std::string>& Reached() const { return reached; }

 private:
  struct Moment {
    bool isCovered = false;
    bool playsBeneathPopup = false;
    std::size_t chainLength = 0;
    int secondsLeft = 0;
  };

  void CheckLevel();
  void CheckCounts() const;
  void NoteWhatShows();

  Game& game;
  Moment last;
  std::set<std::string> reached;
};

}  // namespace tandrel
