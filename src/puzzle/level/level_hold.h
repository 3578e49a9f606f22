#pragma once

#include "engine/core/ref.h"

namespace tandrel {

class GameManager;

// Keeps the level from running for as long as it lives. It leaves `gameState` to the level, whose shuffle may
// end or whose last heart may break meanwhile, so there is nothing to restore afterwards.
class [[nodiscard]] LevelHold {
 public:
  LevelHold();
  LevelHold(const LevelHold&) = delete;
  LevelHold& operator=(const LevelHold&) = delete;
  ~LevelHold();

 private:
  Ref<GameManager> game;
};

}  // namespace tandrel
