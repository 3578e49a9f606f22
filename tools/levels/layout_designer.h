#pragma once

#include <span>

#include "levels/layout.h"

namespace tandrel {

class Random;

inline constexpr int kMinWordsOfCategory = 3;

struct LayoutPlan {
  int columns = 0;
  int rows = 0;
  int categories = 0;
  // At least this many groups of tiles start cut off from the rest of their category, and can only be
  // reached by clearing others. It is what makes a board a puzzle rather than a sorting job.
  int cutOffGroups = 0;
  int bankWords = 0;
};

int CountCutOffGroups(const Layout& layout);

// Builds many layouts backwards from a solution, and returns the one on which careless players get stuck
// least. It is anonymous, and its board is none of those to avoid.
Layout DesignLayout(const LayoutPlan& plan, std::span<const Layout> toAvoid, Random& random);

}  // namespace tandrel
