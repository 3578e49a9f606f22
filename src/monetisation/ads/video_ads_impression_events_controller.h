#pragma once

#include "engine/scene/component.h"

namespace tandrel {

// Turns every ad impression and every granted reward into analytics events and engagement score.
class VideoAdsImpressionEventsController : public Component {
 private:
  void Awake() override;
};

}  // namespace tandrel
