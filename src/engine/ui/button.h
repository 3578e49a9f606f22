#pragma once

#include "engine/ui/touch_target.h"

namespace tandrel {

// A press and a release on it make a click, unless a scroll view around it took the touch for a drag.
// The button goes by its node's name.
class Button : public TouchTarget {
 public:
  Event<> onClick;
  // For press feedback. `onPointerUp` follows every `onPointerDown`, whatever has happened meanwhile.
  Event<> onPointerDown;
  Event<> onPointerUp;

 private:
  bool TakesTaps() const override { return true; }
  void OnPress() override { onPointerDown(); }
  void OnRelease() override { onPointerUp(); }
  void OnTap(Vec2 /*pixel*/) override { onClick(); }
};

}  // namespace tandrel
