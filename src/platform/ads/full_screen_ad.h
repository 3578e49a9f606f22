#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/canvas.h"

namespace tandrel {

class Arc;
class Text;

// Plays a house ad that covers the screen, and removes its node when the player has closed it.
class FullScreenAd : public Component {
 public:
  static constexpr Seconds kBreakTime = 2s;
  static constexpr Seconds kRewardTime = 5s;

  struct View {
    CanvasGroup& group;
    // These pop up one after the other.
    std::vector<Node*> pieces;
    Node& rays;
    // The countdown. It gives way to `finished`.
    Arc& ring;
    Text& secondsLeft;
    Node& counting;
    Node& finished;
  };

  FullScreenAd(View view, Seconds duration) : view(std::move(view)), duration(duration) {}

  void OnClickCloseButton();

  // When the countdown ends before the ad is closed.
  Event<> watched;
  Event<> closed;

 private:
  void Start() override;
  Task<> CountDown();
  Task<> Close();

  View view;
  Seconds duration;
  TaskHandle countdown;
};

}  // namespace tandrel
