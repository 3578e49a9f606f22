#pragma once

#include "scenes/widgets.h"

namespace tandrel {

class CategoryInfoUI;
class TopBarUI;

struct TopBarLayout {
  TopBarUI& bar;
  CategoryInfoUI& pill;
  ButtonWidget settings;
  ButtonWidget noAds;
};

// The caption, the top buttons, the hearts, the time box, the link bar and the category pill.
TopBarLayout AddTopBar(Node& screen);

// How far down from the top of the screen the link area reaches, when the bar is in place.
float TopBarDepth();

// How far below the link area a popup over the level stops.
inline constexpr float kGapBelowTopBar = 8;

// A sheet of this height comes to rest just under the link area: so it covers the whole board on any screen,
// and cuts across no row of tiles. While the banner strip shows, a sheet rests higher by the strip's height;
// the board stays where it is either way.
float SheetHeightUnderTopBar();

}  // namespace tandrel
