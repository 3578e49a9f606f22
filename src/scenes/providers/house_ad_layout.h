#pragma once

#include "platform/ads/house_ads.h"

namespace tandrel {

// The banner, the full-screen ads and the debugger of the game's own ads.
HouseAds::Looks HouseAdLooks();

}  // namespace tandrel
