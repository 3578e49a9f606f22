/*
 * Declares the builder that puts the name popup under the layout's popup root.
 */
#pragma once

#include "scenes/main/main_layout.h"

namespace tandrel {

void BuildSetNamePopup(const MainLayout& layout);

}  // namespace tandrel
