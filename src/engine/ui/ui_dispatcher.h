#pragma once

#include <vector>

#include "engine/core/input.h"
#include "engine/core/ref.h"

namespace tandrel {

class ScrollView;
class TouchTarget;

struct ReachableControl {
  TouchTarget* target;
  // Its centre, unless that is covered or cut off.
  Vec2 pixel;
};

// Hands the pointer, the wheel and the keys to the controls. Of the targets under the pointer, the one that
// is drawn last gets the touch.
class UiDispatcher {
 public:
  // While disabled, only system canvases get input.
  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled) { isEnabled = enabled; }

  void Dispatch(const InputFrame& input);
  // Lets go of the pressed target, so that the current touch ends without a click.
  void CancelPress();
  // Whether the current touch began on a system canvas.
  bool IsTouchOnSystemCanvas() const { return touch.isOnSystemCanvas; }
  // What a press at that pixel would reach.
  TouchTarget* TargetAt(Vec2 pixel) const;
  // The buttons and text fields that would answer a tap now, from the bottom one to the top one.
  std::vector<ReachableControl> ReachableControls() const;

  // The target that gets the keystrokes, until a touch lands elsewhere.
  TouchTarget* KeyboardOwner() const;
  void SetKeyboardOwner(TouchTarget* target);

 private:
  struct Touch {
    bool isDown = false;
    bool isOnSystemCanvas = false;
    bool isDragging = false;
    // Where the finger came down; during a drag, where it was a frame ago.
    Vec2 from{0};
    Ref<TouchTarget> pressed;
    Ref<ScrollView> scrollView;
  };

  void Press(Vec2 pixel);
  void Move(Vec2 pixel);
  void Release(Vec2 pixel);
  void TurnWheel(Vec2 pixel, float notches);
  bool CanUse(const TouchTarget& target) const;

  bool isEnabled = true;
  Touch touch;
  Ref<TouchTarget> keyboardOwner;
};

}  // namespace tandrel
