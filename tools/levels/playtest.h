#pragma once

#include "levels/layout.h"

namespace tandrel {

class Random;

// Players who know every word and never plan ahead.
enum class Player {
  // Links any two tiles.
  Pairs,
  // Starts anywhere and drags on for as long as there is a tile to go to.
  Wanderer,
  // Takes the longest chain on the board.
  Greedy,
};
inline constexpr std::array kPlayers{Player::Pairs, Player::Wanderer, Player::Greedy};

// Plays a whole level once, drawing from the bank when nothing else is left, and tells whether the player
// came to need the free shuffle.
bool GetsStuck(Layout layout, Player player, Random& random);

}  // namespace tandrel
