#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tandrel {

// The start-up: consent, then the remote values and the A/B tests, then the first scene to play in.
class LoaderManager : public Component {
 public:
  // With the least time that the loading scene then stays.
  Event<Seconds> onHoldStarted;

 private:
  void Start() override;

  Task<> StartUp();
  Task<> HoldAndLoad(const char* scene, DateTime startTime);
};

}  // namespace tandrel
