#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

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

}  // namespace tandrel
