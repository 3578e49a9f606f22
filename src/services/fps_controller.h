#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tandrel {

// Samples the frame rate and reports it every two minutes.
class FPSController : public Component {
 private:
  void Update() override;
  void Report();

  std::vector<float> fpsRecords;
  Seconds timeSinceLastLog{0};
};

}  // namespace tandrel
