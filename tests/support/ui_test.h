#pragma once

#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace tandrel {

// An engine with one screen canvas. Points are in that canvas's units, from the middle of the screen.
class UiTest : public EngineTest {
 protected:
  Vec2 Pixel(Vec2 point) const { return canvas.WorldTransform()(point); }

  void Touch(Vec2 point) {
    input.pointer = Pixel(point);
    input.isPointerDown = true;
    RunFrames();
  }
  void Lift() {
    input.isPointerDown = false;
    RunFrames();
  }
  void Tap(Vec2 point) {
    Touch(point);
    Lift();
  }

  Node& canvas = AddCanvas(Root(), "canvas", CanvasKind::Screen, 0);
};

MATCHER_P(IsNear, point, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ")";
  return Length(arg - point) < 0.05f;
}

}  // namespace tandrel
