#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace tandrel {

// A floating text that pops up, rises, fades and destroys its own node. It begins with its start hook, so
// whoever makes one can still place and fill it.
class Toast : public Component {
 public:
  struct View {
    Text& text;
    CanvasGroup& group;
    // If given, it is sized to fit around the text.
    Node* backdrop = nullptr;
  };

  explicit Toast(View view) : view(view) {}

  void SetText(std::string text);
  void SetFontSize(float size);

 private:
  // Also moves the toast sideways as far as it takes to keep it on the screen.
  void Start() override;
  // Gives the width that the toast then has.
  float FitAroundText();
  void KeepOnScreen(float width);

  View view;
};

}  // namespace tandrel
