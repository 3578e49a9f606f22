#pragma once

#include "liveops/live_ops_manager.h"
#include "scenes/home/home_layout.h"

namespace tandrel {

// The Star Hunt's card and prime-time banner on the home panel, the flight of its stars, and its two popups.
void BuildStarHunt(const MainLayout& layout, const HomeLayout& home);
// The one star in the colours of the tiles, for the star tiles.
LiveOpsManager::StarSprites StarTileSprites();

}  // namespace tandrel
