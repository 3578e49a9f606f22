#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"

namespace tandrel {

class TextLayout;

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
  // Brought up to date with the text, the style and the rectangle.
  const TextLayout& Layout() const;

  std::string text;
  TextStyle style;
  mutable std::unique_ptr<TextLayout> layout;
  // The copy that `RebuildGeometry` gave out, until the next layout.
  mutable std::optional<std::vector<CharacterQuad>> editedQuads;
};

}  // namespace tandrel
