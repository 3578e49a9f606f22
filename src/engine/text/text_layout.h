#pragma once

#include <string_view>
#include <vector>

#include "engine/text/line_breaking.h"
#include "engine/text/text_style.h"

namespace tandrel {

// A text that is shaped once and can then be fitted into any rectangle. See `Text` for the queries.
class TextLayout {
 public:
  // What is drawn for a character.
  struct Mark {
    Glyph glyph;
    std::optional<Color> color{};
  };

  TextLayout(std::string_view text, const TextStyle& style);

  // Tells whether the rectangle differs from the last one.
  bool FitInto(const Rect& newRect);

  float FontSize() const { return fontSize; }
  // One of each for each character.
  const std::vector<CharacterQuad>& Quads() const { return quads; }
  const std::vector<Mark>& Marks() const { return marks; }
  Rect Bounds() const { return bounds; }

  float PreferredWidth() const;
  float PreferredHeight() const;
  Rect CaretAt(int index) const;
  int IndexAt(Vec2 point) const;

 private:
  // In ems of that size.
  Vec2 RoomAt(float size) const;
  float HeightOf(std::size_t lineCount) const;
  bool Fits(float size, Wrapping wrapping) const;
  float LargestSize(float minSize, Wrapping wrapping) const;
  void ChooseLines();
  void CutOffOverflow();
  void PlaceCharacters();
  void Place(int index, const ShapedGlyph& shape, Vec2 pen);
  // Where the line's first character stands on the baseline.
  Vec2 StartOf(std::size_t line) const;
  ShapedGlyph Ellipsis() const;

  TextStyle style;
  std::vector<Character> characters;
  Rect rect;
  float fontSize = 0;
  std::vector<TextLine> lines;
  std::vector<CharacterQuad> quads;
  std::vector<Mark> marks;
  Rect bounds;
};

}  // namespace tandrel
