#pragma once

#include "engine/scene/node.h"

namespace tandrel {

// A hand that follows the pointer, for recording videos of the game.
class MarketingHand : public Component {
 public:
  struct View {
    // On a screen canvas. The other two are its children.
    Node& rectTransform;
    Node& openHand;
    Node& pressingHand;
  };

  explicit MarketingHand(View view) : view(view) {}

 private:
  void Update() override;

  View view;
};

}  // namespace tandrel
