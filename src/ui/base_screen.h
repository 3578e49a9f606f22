#pragma once

#include "engine/ui/canvas.h"

namespace tandrel {

// A permanent screen of the scene, which fades in and out.
class BaseScreen : public Component {
 public:
  explicit BaseScreen(CanvasGroup& canvasGroup) : canvasGroup(canvasGroup) {}

  virtual Task<> ShowScreen();
  virtual Task<> HideScreen();

  // From the start of a show to the end of a hide.
  bool isActive = false;

 protected:
  CanvasGroup& canvasGroup;
};

}  // namespace tandrel
