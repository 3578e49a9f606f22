#pragma once

#include "scenes/main/main_layout.h"

namespace tandrel {

// The popups that interrupt, rescue or end a level.
void BuildLevelPopups(const MainLayout& layout);

}  // namespace tandrel
