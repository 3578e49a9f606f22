#pragma once

#include "scenes/main/main_layout.h"

namespace tandrel {

// The boards, in the home panel's leaderboard tab.
void BuildLeaderboard(const MainLayout& layout, Node& tab);

}  // namespace tandrel
