#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace tandrel {

// The hand that shows a drag over and over. It begins anew whenever its node is activated.
class GuideHand : public Component {
 public:
  explicit GuideHand(Graphic& handSprite) : handSprite(handSprite) {}

  // At least two points, in world coordinates. The hand is hidden until its node is activated again.
  void SetRoute(std::vector<Vec2> points);

 private:
  void OnEnable() override { StartRoutine(RepeatGesture()); }
  void OnDisable() override { handTween.Kill(); }

  Task<> RepeatGesture();
  Tween DragAlongRoute();
  Tween DragAcrossPair();

  Graphic& handSprite;
  std::vector<Vec2> route;
  Tween handTween;
};

}  // namespace tandrel
