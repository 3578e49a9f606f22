#pragma once

#include "scenes/main/main_layout.h"
#include "scenes/widgets.h"

namespace tandrel {

class GamePlayScreen;

// What other areas bind or reuse of the in-level screen.
struct LevelScreenLayout {
  // Its node starts inactive.
  GamePlayScreen& screen;
  ButtonWidget settings;
  ButtonWidget noAds;
};

// The board, the line, the in-level screen and the managers that they need: all of a level but its
// controller and its input.
LevelScreenLayout BuildLevelStage(const MainLayout& layout);

// The stage, with the controller, the boosters and the input of an ordinary level.
LevelScreenLayout BuildLevel(const MainLayout& layout);

}  // namespace tandrel
