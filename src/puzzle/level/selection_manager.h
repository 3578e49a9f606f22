#pragma once

#include "engine/scene/component.h"

namespace tandrel {

// Turns the finger into the level controller's selections and releases, during play.
class SelectionManager : public Component {
 private:
  void Update() override;
};

}  // namespace tandrel
