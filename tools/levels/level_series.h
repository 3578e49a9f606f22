#pragma once

#include <map>
#include <string>

#include "levels/layout_designer.h"
#include "levels/word_library.h"
#include "puzzle/content/level_data.h"

namespace tandrel {

inline constexpr int kFirstBankLevel = 31;
// For this many levels after one, none of its categories returns; and likewise its layout.
inline constexpr int kCategoryRest = 5;
inline constexpr int kLayoutRest = 50;

// When the categories of one familiarity come up, in levels.
struct Rotation {
  // They make their first appearances spread over this stretch.
  int opensAt = 0;
  int allSeenBy = 0;
  // The usual wait between two appearances, during that stretch and after it.
  int earlyPeriod = 0;
  int period = 0;
};

// A numbered run of levels with its curve: the main levels, or the daily ones.
struct LevelSeries {
  static const LevelSeries& Main();
  static const LevelSeries& Daily();

  std::string name;
  int first = 0;
  int last = 0;
  std::string (*resource)(int number) = nullptr;
  // Level n is made from template n plus this.
  int templateOffset = 0;
  bool isTimed = false;
  LayoutPlan (*plan)(int number, Random& random) = nullptr;
  // By `Familiarity`.
  std::array<Rotation, kFamiliarityCount> rotations;
  // Words come from the front of their lists: as many as are needed, and this many more to choose from.
  int (*spareWords)(int number) = nullptr;
};

// The countdown that leaves a careful player time to spare.
int GenerousSeconds(int wordCount);

// The levels of a series, by number.
using Levels = std::map<int, LevelData>;

}  // namespace tandrel
