#pragma once

#include "engine/scene/component.h"

namespace tandrel {

// Fits the main camera to the screen's shape when the scene starts.
class CameraSizeAdjuster : public Component {
 public:
  // The screen's own fit, or further out where a board `height` units high needs it to stay within `pixels`.
  static void FitBoard(float height, float pixels);

 private:
  void OnEnable() override;
};

}  // namespace tandrel
