#pragma once

#include "engine/scene/node.h"

namespace tandrel {

// Each time it is shown, a bar grows out of x = 0 and shrinks into x = `length`.
class ParticleTween : public Component {
 public:
  struct View {
    Node& rectTransform;
    float length = 100;
    // Of each half.
    Seconds duration = 0.5s;
    Seconds spawnDelay = 0s;
    Ease scaleUpEase = Ease::InSine;
    Ease scaleDownEase = Ease::OutSine;
  };

  explicit ParticleTween(View view) : view(view) {}

 private:
  void OnEnable() override;
  void OnDisable() override { seq.Kill(); }

  View view;
  Tween seq;
};

}  // namespace tandrel
