/*
 * Breaks shaped characters into lines greedily, each line taking as much as fits. The scan for a
 * line starts where the break before it ended, so the lines come out in order and no character is
 * shown twice. Shortening a line for an ellipsis is a separate step that changes only that line.
 */
#include "engine/text/line_breaking.h"

#include <optional>

namespace tandrel {
namespace {

struct Break {
  TextLine line;
  // Past the end of the text after its last line.
  int nextBegin;
};

// With advances of 1 and a `maxWidth` of 3, "ab cd" reaches 'c' at width 3, finds no room, and
// returns "ab" with width 2; the next line begins at 3.
Break NextLine(std::span<const Character> characters, int begin, float maxWidth, Wrapping wrapping) {
  const auto count = static_cast<int>(characters.size());
  std::optional<Break> lastChance;
  TextLine inked{begin, begin};
  float width = 0;
  for (int i = begin; i < count; ++i) {
    const char32_t codePoint = characters[i].codePoint;
    const float advance = characters[i].shape.advance;
    if (codePoint == '\n') return {{begin, i, width}, i + 1};

    // Without ink on the line there is no break, so that every line makes progress even if its
    // first letter is too wide.
    if (codePoint != ' ' && inked.end > begin && wrapping != Wrapping::None) {
      const char32_t previous = characters[i - 1].codePoint;
      if (previous == ' ' || previous == '-') lastChance = {inked, i};
      if (advance > 0 && width + advance > maxWidth) {
        if (lastChance) return *lastChance;
        if (wrapping == Wrapping::Anywhere) return {inked, i};
      }
    }
    width += advance;
    if (codePoint != ' ') inked = {begin, i + 1, width};
  }
  // Spaces at the very end take up room, for the caret's sake, but never make a line too long.
  return {width > maxWidth ? inked : TextLine{begin, count, width}, count + 1};
}

}  // namespace

std::vector<TextLine> BreakLines(std::span<const Character> characters, float maxWidth, Wrapping wrapping) {
  std::vector<TextLine> lines;
  // The `<=` gives an empty text its one line, and a text that ends in '\n' an empty last line.
  for (int begin = 0; begin <= static_cast<int>(characters.size());) {
    const Break found = NextLine(characters, begin, maxWidth, wrapping);
    lines.push_back(found.line);
    begin = found.nextBegin;
  }
  return lines;
}

void EndWithEllipsis(TextLine& line, std::span<const Character> characters, float maxWidth,
                     float ellipsisWidth) {
  // The ellipsis is counted first, then characters go until both fit. Spaces before it go too. A
  // line that runs empty keeps its ellipsis, even if that is too wide.
  line.width += ellipsisWidth;
  while (line.end > line.begin && (line.width > maxWidth || characters[line.end - 1].codePoint == ' ')) {
    line.width -= characters[--line.end].shape.advance;
  }
  line.hasEllipsis = true;
}

}  // namespace tandrel
