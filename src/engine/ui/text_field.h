#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text.h"
#include "engine/ui/touch_target.h"

namespace tandrel {

// Takes the keyboard when it is tapped, until a touch lands elsewhere or it stops being interactable.
class TextField : public TouchTarget {
 public:
  struct View {
    // It fills a masked parent. When it is too long for that, the field slides it to keep the caret in view.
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
  void SetText(const std::string& text);
  bool HasFocus() const;
  void Focus();

  // Enter in a single-line field.
  Event<> onSubmit;

 private:
  bool TakesTaps() const override { return true; }
  void OnTap(Vec2 pixel) override;
  void OnKeystroke(const Keystroke& keystroke) override;
  void Start() override { MoveCaret(caretIndex); }
  void Update() override;
  void OnDisable() override { Blur(); }

  void Blur();
  // Replaces the characters from `from` up to `to` by as much of `typed` as is allowed.
  void Replace(int from, int to, std::string_view typed);
  void MoveCaret(int index);
  void MoveCaretByLines(float linesUp);
  void ShowCaret();
  int CharacterCount() const;

  View view;
  Settings settings;
  // Where the text lies while it fits.
  Placement window;
  // How far the text has slid: to the left, and up.
  Vec2 scroll{0};
  int caretIndex = 0;
  Seconds caretMovedAt{0};
};

}  // namespace tandrel
