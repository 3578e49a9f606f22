#pragma once

#include "engine/core/input.h"

namespace tandrel {

class TouchTarget;

// Hands the pointer, the wheel and the keys to the controls.
class UiDispatcher {
 public:
  // While disabled, only system canvases get input.
  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled) { isEnabled = enabled; }

  void Dispatch(const InputFrame& /*input*/) {}
  // Whether the current touch began on a system canvas.
  bool IsTouchOnSystemCanvas() const { return false; }
  // What a press at that pixel would reach.
  TouchTarget* TargetAt(Vec2 pixel) const;

 private:
  bool isEnabled = true;
};

}  // namespace tandrel
