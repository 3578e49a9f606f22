/*
 * Holds are counted, so overlapping ones keep the level stopped until the last is gone.
 */
#include "puzzle/level/level_hold.h"

#include "foundation/reference_holder.h"
#include "puzzle/level/game_manager.h"

namespace tandrel {

LevelHold::LevelHold() : game(ReferenceHolder::GameManager) {
  ++game->holds;
}

LevelHold::~LevelHold() {
  if (game) --game->holds;
}

}  // namespace tandrel
