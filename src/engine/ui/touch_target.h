#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace tandrel {

// Makes its node's rectangle catch touches, so that nothing beneath gets them. On its own it is a blocker;
// the controls derive from it.
class TouchTarget : public Component {
 public:
  // Whether it is switched on itself and no canvas group above it says otherwise.
  bool IsInteractable() const;
  void SetInteractable(bool value) { interactable = value; }

  // How far the touch area reaches beyond the rectangle.
  float padding = 0;

 private:
  bool interactable = true;
};

}  // namespace tandrel
