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
  };

  explicit LogoEntry(View view) : view(view) {}

 private:
  void Start() override;

  View view;
};

}  // namespace tandrel
