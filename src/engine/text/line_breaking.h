#pragma once

#include <span>
#include <vector>

#include "engine/text/characters.h"

// Lengths are in ems.
namespace tandrel {

struct TextLine {
  // The characters that are shown. Those from `end` to the next line's `begin` are not: the break itself,
  // or what was cut off.
  int begin = 0;
  int end = 0;
  float width = 0;
  // It takes the place of the character at `end`, and counts in the width.
  bool hasEllipsis = false;
};

enum class Wrapping { None, BetweenWords, Anywhere };

// There is always at least one line. A line that can't be broken stays wider than `maxWidth`.
std::vector<TextLine> BreakLines(std::span<const Character> characters, float maxWidth, Wrapping wrapping);

// Shortens the line until it fits with an ellipsis of the given width after it.
void EndWithEllipsis(TextLine& line, std::span<const Character> characters, float maxWidth,
                     float ellipsisWidth);

}  // namespace tandrel
