#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphic.h"

namespace tandrel {

class ParticleEffect;

// The win screen's gift box, which drops in and may spring open.
class GiftBoxAnimator : public Component {
 public:
  struct View {
    // Holds the base and the lid, and stands on its pivot.
    Node& box;
    Graphic& lid;
    Graphic& glow;
    ParticleEffect& burst;
  };

  explicit GiftBoxAnimator(View view) : view(view), lidPosition(view.lid.GetNode().AnchoredPosition()) {}

  // Closes the box and hides it.
  void Reset();
  void Enter();
  void Open();

  // The moment at which the lid comes off.
  Event<> onOpened;

 private:
  View view;
  Vec2 lidPosition;
  Tween animation;
};

}  // namespace tandrel
