#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/draw/bitmap.h"

// The game's fonts. Lengths are in ems, from the pen's place on the baseline.
namespace tandrel {

// `Fallback` has the alphabets that the game's own type lacks, where the system provides it.
enum class FontFace : std::uint8_t { Medium, Bold, Emoji, Fallback };

struct Glyph {
  FontFace face = FontFace::Bold;
  // 0 stands for none.
  std::uint32_t index = 0;
};

struct ShapedGlyph {
  Glyph glyph;
  float advance = 0;
  // Around its ink; empty for a space.
  Rect bounds;
};

inline constexpr float kCapHeight = 0.7f;
inline constexpr Rect kEmojiBounds{{0, -0.21f}, {1.19f, 0.91f}};
// At this size the emoji font's pictures are shown pixel for pixel.
inline constexpr int kEmojiPixelsPerEm = 114;

// Reads and opens the game's type and the emoji for the calling thread, beside it, so that its first text
// need not wait for the disk. Text can be laid out at any time; it then waits for what it needs.
void StartReadingFonts();
bool HasGlyph(FontFace face, char32_t codePoint);
// One entry for each code point, kerned. One that merges with the one before it has no glyph and no width.
std::vector<ShapedGlyph> Shape(FontFace face, std::u32string_view text);
Glyph FindEmoji(std::string_view text);
Rect GlyphBounds(Glyph glyph);
// The top left corner of the bitmap is that of the glyph's bounds. Letters are white.
Bitmap RasterizeGlyph(Glyph glyph, int pixelsPerEm);

}  // namespace tandrel
