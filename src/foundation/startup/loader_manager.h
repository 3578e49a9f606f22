#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace tandrel {

// The start-up: consent, then the remote values and the A/B tests, then the first scene to play in.
class LoaderManager : public Component {
 private:
  void Start() override;

  Task<> StartUp();
  Task<> HoldAndLoad(const char* scene, DateTime startTime);
};

}  // namespace tandrel
