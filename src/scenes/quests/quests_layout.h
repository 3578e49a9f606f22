#pragma once

#include "scenes/home/home_layout.h"

namespace tandrel {

// The daily quests, and their widget on the home panel.
void BuildDailyQuests(const MainLayout& layout, const HomeLayout& home);

}  // namespace tandrel
