/*
 * Declares the builder that adds the settings sheet to the scene.
 */
#pragma once

#include "scenes/main/main_layout.h"

namespace tandrel {

void BuildSettingsPopup(const MainLayout& layout);

}  // namespace tandrel
