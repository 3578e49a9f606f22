/*
 * Turns UTF-8 text into a list of characters and then finds their glyphs. The first step decodes
 * the text and runs the tags through a small state of bold depth and open colours, which each
 * character copies as it is added. The second step groups neighbours that share a font into runs,
 * shapes each run as a whole, and writes the results back in order.
 */
#include "engine/text/characters.h"

#include <string>

#include <utf8proc.h>

#include "engine/core/strings.h"

namespace tandrel {
namespace {

constexpr std::string_view kColorTag = "color=";
// Counts the terminating zero too, which makes 18, while the longest tag needs only 16 after its
// '<'. The limit keeps a stray '<' from searching the whole rest of the text.
constexpr std::size_t kLongestTag = sizeof("<color=#rrggbbaa>");

// The tags that are open.
struct Markup {
  // Tells whether it was a tag.
  bool Apply(std::string_view tag) {
    if (tag == "b") {
      ++boldDepth;
    } else if (tag == "/b") {
      // A closing tag with nothing open is still swallowed as a tag, but changes nothing.
      if (boldDepth > 0) --boldDepth;
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else {
      const auto color =
          tag.starts_with(kColorTag) ? Color::Parse(tag.substr(kColorTag.size())) : std::nullopt;
      if (!color) return false;
      colors.push_back(*color);
    }
    return true;
  }

  int boldDepth = 0;
  std::vector<Color> colors;
};

// Joiners and variation selectors: never seen, they only change their neighbours.
bool IsIgnorable(char32_t codePoint) {
  return utf8proc_get_property(static_cast<utf8proc_int32_t>(codePoint))->ignorable;
}

std::optional<FontFace> FaceWith(char32_t codePoint, FontFace preferred) {
  for (const FontFace face : {preferred, FontFace::Emoji, FontFace::Fallback}) {
    if (HasGlyph(face, codePoint)) return face;
  }
  return std::nullopt;
}

}  // namespace

std::vector<Character> ReadCharacters(std::string_view text, bool isBold, bool isRich) {
  const std::u32string codePoints = DecodeUtf8(text);
  std::vector<Character> characters;
  characters.reserve(codePoints.size());
  Markup markup;
  for (std::size_t i = 0; i < codePoints.size(); ++i) {
    if (isRich && codePoints[i] == '<') {
      const std::u32string_view ahead = std::u32string_view(codePoints).substr(i + 1, kLongestTag);
      const std::size_t length = ahead.find('>');
      if (length != std::u32string_view::npos && markup.Apply(EncodeUtf8(ahead.substr(0, length)))) {
        // For "<b>" at 0 the length is 1, so `i` moves to the '>' at 2 and the loop steps past it.
        i += length + 1;
        continue;
      }
    }
    characters.push_back({.codePoint = codePoints[i], .isBold = isBold || markup.boldDepth > 0});
    if (!markup.colors.empty()) characters.back().color = markup.colors.back();
  }
  return characters;
}

void ShapeCharacters(std::vector<Character>& characters) {
  std::u32string run;
  FontFace runFace = FontFace::Bold;
  // Moves in step with the characters, because shaping gives one entry for each code point of the
  // run.
  auto unshaped = characters.begin();
  const auto finishRun = [&] {
    if (run.empty()) return;
    for (const ShapedGlyph& shape : Shape(runFace, run)) (unshaped++)->shape = shape;
    run.clear();
  };

  for (const Character& character : characters) {
    // Only the glyph becomes a space: the code point itself stays, so line breaking still sees
    // '\n'.
    char32_t shown = character.codePoint < ' ' ? ' ' : character.codePoint;
    // Ignorable ones join the current run whatever its font, so they don't split the sequence they
    // belong to.
    if (!IsIgnorable(shown)) {
      const FontFace own = character.isBold ? FontFace::Bold : FontFace::Medium;
      const std::optional<FontFace> face = FaceWith(shown, own);
      if (!face) shown = '?';
      // The old run must be shaped before `runFace` changes, since `finishRun` reads it.
      if (face.value_or(own) != runFace) finishRun();
      runFace = face.value_or(own);
    }
    run.push_back(shown);
  }
  finishRun();
}

}  // namespace tandrel
