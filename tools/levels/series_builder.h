#pragma once

#include <cstdint>

#include "levels/level_series.h"

namespace tandrel {

// The seed of the shipped templates and levels.
inline constexpr std::uint64_t kDefaultSeed = 1;

// Templates for levels 1 and up, by template id. Level 0 is the tutorial's, and is laid out by hand.
Levels DesignTemplates(const LevelSeries& series, std::uint64_t seed);

// Fills the series' templates with words. Of the `earlier` levels, only what is no longer fair is replaced,
// so that a new clash does not disturb levels that have been proofread or released.
Levels BuildLevels(const LevelSeries& series, const WordLibrary& library, const Levels& earlier,
                   std::uint64_t seed);

}  // namespace tandrel
