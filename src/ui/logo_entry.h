#pragma once

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace tandrel {

// Opens the loading scene: the logo springs up, and the rays spread and turn behind it.
class LogoEntry : public Component {
 public:
  struct View {
    Node& logo;
    Node& rays;
    CanvasGroup& indicator;
    // Looks like the background of the scene that follows.
    CanvasGroup& curtain;
  };

  explicit LogoEntry(View view) : view(view) {}

  // Draws the curtain just before the scene ends.
  void LeaveIn(Seconds timeLeft);

 private:
  void Start() override;

  View view;
};

}  // namespace tandrel
