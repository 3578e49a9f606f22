#pragma once

#include <string>

#include "scenes/main/main_layout.h"

namespace tandrel {

class Image;
class Text;

struct BadgeLooks {
  Image& icon;
  Text& count;
};

// Fills the parent with a reward's picture and hangs its count beneath.
BadgeLooks AddBadgeLooks(Node& parent, std::string art);

// The `UIAnimationManager` with its templates.
void BuildRewardAnimations(const MainLayout& layout, Node& playButton);

}  // namespace tandrel
