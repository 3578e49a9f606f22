#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace tandrel {

class CanvasGroup;
class Text;

// A message that rises and fades once, and then destroys its node.
class FloatingText : public Component {
 public:
  struct View {
    Text& text;
    Seconds fadeTime = 1s;
    // 0 keeps the text's own size.
    float defaultFontSize = 0;
    // If given, it fades in place of the text, and takes a backdrop with it.
    CanvasGroup* group = nullptr;
  };

  explicit FloatingText(View view) : view(view) {}

  // A negative `fadeTime` stands for the view's.
  void Init(std::string value, Seconds fadeTime, std::optional<float> fontSize = {});
  // Removes the message at once.
  void KillSequence();

 private:
  View view;
  Tween sequence;
};

}  // namespace tandrel
