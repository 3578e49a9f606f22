#pragma once

#include <span>

#include "engine/core/geometry.h"

namespace tandrel {

struct TutorialStep {
  const char* title;
  // Rich text.
  const char* description;
  // The tiles to link, in the order in which the hand shows them.
  std::span<const Vec2i> cells;
};

// In place of a cell: wherever the previous step has left its stack.
inline constexpr Vec2i kLastStack{-1, -1};
// The steps use level 0's top left tiles, this many across and down.
inline constexpr int kTutorialBoardSize = 3;
inline constexpr int kTutorialStepCount = 5;

// Steps count from 1.
const TutorialStep& TutorialStepOf(int stepNumber);

}  // namespace tandrel
