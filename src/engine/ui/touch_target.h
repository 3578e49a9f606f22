#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace tandrel {

struct Keystroke;

// Makes its node's rectangle catch touches, so that nothing beneath gets them. On its own it is a blocker;
// the controls derive from it.
class TouchTarget : public Component {
 public:
  // Whether it is switched on itself and no canvas group above it says otherwise.
  bool IsInteractable() const;
  void SetInteractable(bool value) { interactable = value; }
  bool IsOnSystemCanvas() const;

  // How far the touch area reaches beyond the rectangle.
  float padding = 0;

 private:
  friend class UiDispatcher;

  virtual bool TakesTaps() const { return false; }
  // `OnPress` comes only to an interactable target, and `OnRelease` follows each one. `OnTap` comes last.
  virtual void OnPress() {}
  virtual void OnRelease() {}
  virtual void OnTap(Vec2 /*pixel*/) {}
  // Only for the target that has the keyboard.
  virtual void OnKeystroke(const Keystroke& /*keystroke*/) {}

  bool interactable = true;
};

}  // namespace tandrel
