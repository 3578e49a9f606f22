#pragma once

#include "scenes/home/home_layout.h"

namespace tandrel {

// The Star Hunt's card and prime-time banner on the home panel, the flight of its stars, and its two popups.
void BuildStarHunt(const MainLayout& layout, const HomeLayout& home);

}  // namespace tandrel
