#pragma once

#include "scenes/home/home_layout.h"

namespace tandrel {

// Fills the calendar tab and the home panel's daily-challenge card.
void BuildDailyChallenges(const MainLayout& layout, const HomeLayout& home);

}  // namespace tandrel
