#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/text/font.h"

namespace tandrel {

struct Character {
  char32_t codePoint = 0;
  bool isBold = false;
  // Set by a colour tag.
  std::optional<Color> color{};
  ShapedGlyph shape{};
};

// One entry for each code point, not yet shaped. With `isRich`, the bold and colour tags take effect and are
// left out; anything else in angle brackets stays as it is.
std::vector<Character> ReadCharacters(std::string_view text, bool isBold, bool isRich);

// Gives each character its glyph, from the first font that has it, or else a question mark.
void ShapeCharacters(std::vector<Character>& characters);

}  // namespace tandrel
