#pragma once

#include <string>
#include <vector>

#include "levels/level_series.h"

namespace tandrel {

// Each names its file and the reason.
using Faults = std::vector<std::string>;

// Why a level is unfit to ship, whatever its place in a series; none for a good one.
std::optional<std::string> FindShippingFault(const LevelData& level, const WordLibrary& library);

// Holds the categories, the levels and the reward tables against the rules in docs/content.md.
Faults CheckContent(const WordLibrary& library, const Levels& mainLevels, const Levels& dailyLevels);

}  // namespace tandrel
