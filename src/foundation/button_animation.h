#pragma once

#include "engine/scene/node.h"

namespace tandrel {

struct ButtonAnimationSettings {
  float scalePercentage = 0.95f;
  bool sound = true;
  bool vibrate = true;
};

// The press feedback of the `Button` on the same node: a click, a tap of the haptics, and a shrink.
class ButtonAnimation : public Component {
 public:
  using Settings = ButtonAnimationSettings;

  // `button` is what shrinks, from the scale that it has now. It may be null.
  explicit ButtonAnimation(Node* button, Settings settings = {});

 private:
  void Awake() override;
  void OnPointerDown();
  void OnPointerUp();
  void ScaleTo(float factor, Ease ease);

  Ref<Node> button;
  Settings settings;
  Vec2 initialScale;
};

}  // namespace tandrel
