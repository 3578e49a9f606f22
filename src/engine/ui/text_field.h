#pragma once

#include <string>

#include "engine/ui/text.h"
#include "engine/ui/touch_target.h"

namespace tandrel {

// Takes the keyboard when it is tapped, until a touch lands elsewhere or it stops being interactable.
class TextField : public TouchTarget {
 public:
  struct View {
    Text& text;
    // Shown while the field is empty.
    Text& placeholder;
    // A sibling of the text, which the field places and blinks.
    Node& caret;
  };
  struct Settings {
    // In characters; 0 for no limit.
    int characterLimit = 0;
    bool isMultiline = false;
  };

  TextField(View view, Settings settings);

  const std::string& GetText() const;
  void SetText(std::string text);
  bool HasFocus() const;
  void Focus();

  // Raised whenever the text changes, also by `SetText`.
  Event<const std::string&> onValueChanged;
  // Enter in a single-line field.
  Event<> onSubmit;
};

}  // namespace tandrel
