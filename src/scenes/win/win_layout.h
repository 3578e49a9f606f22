#pragma once

#include "scenes/main/main_layout.h"

namespace tandrel {

// Build it before the other screens, so that its backdrop fades out behind them.
void BuildWinScreen(const MainLayout& layout);

}  // namespace tandrel
