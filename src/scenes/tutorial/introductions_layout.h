#pragma once

#include "scenes/level/level_layout.h"

namespace tandrel {

// The overlay of the one-time introductions, and their manager.
void BuildIntroductions(const MainLayout& layout, const LevelScreenLayout& level);

}  // namespace tandrel
