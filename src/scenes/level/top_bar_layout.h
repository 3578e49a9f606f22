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

}  // namespace tandrel
