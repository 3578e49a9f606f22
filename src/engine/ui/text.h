#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "engine/ui/graphic.h"

namespace tandrel {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
enum class FontWeight { Medium, Bold };

struct TextStyle {
  float size = 40;
  // Text that does not fit its rectangle shrinks, down to this size; 0 stands for half of `size`. What still
  // does not fit is cut off with an ellipsis. A rectangle's side of length 0 sets no limit.
  float minSize = 0;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  FontWeight weight = FontWeight::Bold;
  // Breaks lines at spaces and hyphens; inside a word only when shrinking does not help. "\n" always breaks.
  bool wrap = false;
  // Reads <b>, <color=#rrggbb> and their closing tags. Never set it for text from a player or a server.
  bool isRich = false;
  float lineSpacing = 1;
  // A copy beneath the text, which fades with it.
  Color shadowColor = kTransparent;
  Vec2 shadowOffset{0};

  bool operator==(const TextStyle&) const = default;
};

// One character of a laid-out text, in its node's coordinates.
struct CharacterQuad {
  bool isVisible = false;
  float baseline = 0;
  // Bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> corners{};
};

class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, Color color = kBlack, TextStyle style = {});
  ~Text() override;

  const std::string& GetText() const { return text; }
  void SetText(std::string newText);
  // Without the tags of a rich text.
  std::string PlainText() const;
  const TextStyle& Style() const { return style; }
  void SetStyle(const TextStyle& newStyle);
  void SetFontSize(float size);
  void SetShadow(Color color, Vec2 offset);

  // At the full font size: the width without wrapping, and the height when wrapped to the node's width.
  float PreferredWidth() const;
  float PreferredHeight() const;

  // Lays the text out afresh, also on an inactive node. Edits to the corners are drawn until the next layout.
  std::span<CharacterQuad> RebuildGeometry();
  // Whether the text, its style or its rectangle has changed since `RebuildGeometry`.
  bool HavePropertiesChanged() const;
  // Around the visible characters, as laid out.
  Rect MeshBounds() const;

  // For editing plain text, by the index of a code point: the caret's line before it (of no width), and the
  // index that is nearest to a point.
  Rect CaretAt(int index) const;
  int IndexAt(Vec2 point) const;

  void Draw(Painter& painter) override;

 private:
  struct Layout;

  std::string text;
  TextStyle style;
  mutable std::unique_ptr<Layout> layout;
};

}  // namespace tandrel
