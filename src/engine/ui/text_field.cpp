/*
 * Edits a string at a caret, using a `Text` for display and a separate node for the caret. Taps
 * and keystrokes end in `Replace` or `MoveCaret`, and every edit goes on to move the caret, which
 * calls `ShowCaret` to scroll the text. The dispatcher's keyboard owner decides who has focus, so
 * no copy of it is kept here. Indices count code points and not bytes.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/ui/ui_dispatcher.h"

namespace tandrel {
namespace {

constexpr Seconds kBlinkPeriod = 1s;
// After this the caret stays lit, so that a resting screen is not drawn again and again.
constexpr Seconds kBlinkTime = 10s;
// Keeps rounding from making the text shrink to fit a rectangle that was made for it.
constexpr float kSlack = 1;

bool IsControl(char32_t character) {
  return character < 0x20 || (character >= 0x7f && character < 0xa0) || character == U'\u2028' ||
         character == U'\u2029';
}

// Each movement restarts the blink with the caret lit: it shows at 0.3 s, is dark at 0.7 s and
// shows again at 1.2 s.
bool IsCaretLit(Seconds rest) {
  return rest > kBlinkTime || std::fmod(rest / kBlinkPeriod, 1.0) < 0.5;
}

// Goes back to just after the previous newline: in "ab\ncd", index 4 gives 3.
int LineStart(std::u32string_view text, int index) {
  while (index > 0 && text[index - 1] != U'\n') --index;
  return index;
}

int LineEnd(std::u32string_view text, int index) {
  // On the last line `find` returns `npos`, which `min` turns into the text's length.
  return static_cast<int>(std::min(text.find(U'\n', index), text.size()));
}

}  // namespace

// `window` keeps the text's first placement, because `ShowCaret` goes on to move and resize that
// node.
TextField::TextField(View view, Settings settings)
    : view(view), settings(settings), window(view.text.GetNode().GetPlacement()) {
  // What is typed is never markup, and a long word breaks instead of shrinking the whole text.
  TextStyle style = view.text.Style();
  style.isRich = false;
  style.minSize = style.size;
  view.text.SetStyle(style);
  view.caret.SetActive(false);
  view.placeholder.GetNode().SetActive(GetText().empty());
}

const std::string& TextField::GetText() const {
  return view.text.GetText();
}

void TextField::SetText(const std::string& text) {
  // Setting the same text again leaves the caret where it is.
  if (text != GetText()) Replace(0, CharacterCount(), text);
}

bool TextField::HasFocus() const {
  return Engine::Current().Ui().KeyboardOwner() == this;
}

void TextField::Focus() {
  Engine::Current().Ui().SetKeyboardOwner(this);
  MoveCaret(CharacterCount());
}

void TextField::Blur() {
  if (HasFocus()) Engine::Current().Ui().SetKeyboardOwner(nullptr);
}

void TextField::OnTap(Vec2 pixel) {
  Engine::Current().Ui().SetKeyboardOwner(this);
  // The text node's transform includes the current scroll, so the tap finds the character that is
  // seen under it.
  MoveCaret(view.text.IndexAt(view.text.GetNode().WorldTransform().Inverse()(pixel)));
}

void TextField::OnKeystroke(const Keystroke& keystroke) {
  switch (keystroke.key) {
    case EditKey::None:
      return Replace(caretIndex, caretIndex, keystroke.text);
    case EditKey::Backspace:
      // At the start of the text the range is empty and nothing is erased.
      return Replace(std::max(caretIndex - 1, 0), caretIndex, {});
    case EditKey::Delete:
      // At the end of the text `erase` finds nothing to remove, which is allowed.
      return Replace(caretIndex, caretIndex + 1, {});
    case EditKey::Left:
      return MoveCaret(caretIndex - 1);
    case EditKey::Right:
      return MoveCaret(caretIndex + 1);
    case EditKey::Up:
      return MoveCaretByLines(1);
    case EditKey::Down:
      return MoveCaretByLines(-1);
    case EditKey::Home:
      return MoveCaret(LineStart(DecodeUtf8(GetText()), caretIndex));
    case EditKey::End:
      return MoveCaret(LineEnd(DecodeUtf8(GetText()), caretIndex));
    case EditKey::Enter:
      return settings.isMultiline ? Replace(caretIndex, caretIndex, "\n") : onSubmit();
  }
}

void TextField::Update() {
  // Gives up the keyboard as soon as the field can no longer be used.
  if (HasFocus() && !IsInteractable()) Blur();
  view.caret.SetActive(HasFocus() && IsCaretLit(Time::Now() - caretMovedAt));
}

void TextField::Replace(int from, int to, std::string_view typed) {
  std::u32string characters = DecodeUtf8(GetText()).erase(from, to - from);
  std::u32string added = DecodeUtf8(typed);
  // Filtering comes before the limit, so characters that are dropped don't use up room.
  std::erase_if(added, [this](char32_t c) { return IsControl(c) && !(c == U'\n' && settings.isMultiline); });
  if (settings.characterLimit > 0) {
    // Room is counted after the erasure: with a limit of 10 and 8 characters left, 2 of the new
    // ones fit. The `max` stops a text already over the limit from giving a negative length, which
    // would turn into a huge one.
    added = added.substr(0, std::max(settings.characterLimit - static_cast<int>(characters.size()), 0));
  }

  const std::string text = EncodeUtf8(characters.insert(from, added));
  view.text.SetText(text);
  view.placeholder.GetNode().SetActive(text.empty());
  // Comes after the text is set, since `MoveCaret` clamps to the new length.
  MoveCaret(from + static_cast<int>(added.size()));
}

void TextField::MoveCaret(int index) {
  caretIndex = std::clamp(index, 0, CharacterCount());
  caretMovedAt = Time::Now();
  ShowCaret();
}

void TextField::MoveCaretByLines(float linesUp) {
  const Rect caret = view.text.CaretAt(caretIndex);
  // Aims one line height above or below the middle of the caret and takes the nearest index, so
  // the column is kept only roughly.
  MoveCaret(view.text.IndexAt(caret.Center() + Vec2{0, caret.Height() * linesUp}));
}

// The text's rectangle grows away from the window's top left corner, so that the text never has to shrink.
void TextField::ShowCaret() {
  Node& textNode = view.text.GetNode();
  // Undoes the last growth and slide, so that `home` and `visible` describe the window itself.
  textNode.SetPlacement(window);
  const Vec2 home = textNode.LocalPosition();
  const Rect visible = textNode.LocalRect();

  const Vec2 wanted =
      settings.isMultiline ? Vec2{0, view.text.PreferredHeight()} : Vec2{view.text.PreferredWidth(), 0};
  const Vec2 overflow = glm::max(wanted + kSlack - visible.Size(), 0.0f);
  textNode.SetSize(visible.Size() + overflow);
  // Resizing spreads around the pivot, so this shift puts the top left corner back: with a central
  // pivot, 40 more in height moves the node down by 20.
  const Vec2 growth = overflow * Vec2{window.pivot.x, window.pivot.y - 1};

  // Measured after the resize, as the layout depends on the rectangle. Adding `growth` turns it
  // into the window's coordinates.
  const Rect line = view.text.CaretAt(caretIndex);
  const Vec2 caret = line.Center() + growth;
  const Vec2 half = Vec2{view.caret.Width(), line.Height()} * 0.5f;
  // Deleting text can leave the old scroll beyond the new overflow.
  scroll = glm::clamp(scroll, Vec2{0}, overflow);
  if (settings.isMultiline) {
    // The first line brings the caret's top into view and the second its bottom. The second wins
    // if the line is taller than the window.
    scroll.y = std::min(scroll.y, visible.max.y - caret.y - half.y);
    scroll.y = std::max({scroll.y, visible.min.y - caret.y + half.y, 0.0f});
  } else {
    scroll.x = std::min(scroll.x, caret.x - visible.min.x);
    // With the window's right edge at 200, a caret at 250 and half a width of 1, the text scrolls
    // by 51.
    scroll.x = std::max({scroll.x, caret.x + half.x - visible.max.x, 0.0f});
  }

  const Vec2 slide{-scroll.x, scroll.y};
  textNode.SetLocalPosition(home + growth + slide);
  Vec2 shown = caret + slide;
  // At either edge the caret moves inwards by up to half its width, so that it shows whole.
  shown.x = std::max(std::min(shown.x, visible.max.x - half.x), visible.min.x + half.x);
  view.caret.SetHeight(line.Height());
  // The position is in the coordinates of the text node's parent, so the caret's node needs the
  // same parent. Subtracting the centre allows for any pivot.
  view.caret.SetLocalPosition(home + shown - view.caret.LocalRect().Center());
}

int TextField::CharacterCount() const {
  return static_cast<int>(DecodeUtf8(GetText()).size());
}

}  // namespace tandrel
