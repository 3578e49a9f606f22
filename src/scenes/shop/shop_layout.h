#pragma once

#include "scenes/main/main_layout.h"

namespace tandrel {

struct HomeLayout;
struct LevelScreenLayout;

// The shop, the store behind it and the popups of a purchase, with the buttons that lead to them. It comes
// after every popup that can open the shop.
void BuildShop(const MainLayout& layout, const HomeLayout& home, const LevelScreenLayout& level);

}  // namespace tandrel
