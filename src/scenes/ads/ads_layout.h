#pragma once

#include "scenes/main/main_layout.h"

namespace tandrel {

// The ad controller, the impression relay and the ad-break popup. Call it last: the break lies above every
// other popup.
void BuildAds(const MainLayout& layout);

}  // namespace tandrel
