/*
 * Declares the one call that builds the win screen from a `MainLayout`.
 */
#pragma once

#include "scenes/main/main_layout.h"

namespace tandrel {

void BuildWinScreen(const MainLayout& layout);

}  // namespace tandrel
