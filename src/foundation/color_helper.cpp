/*
 * Converts between colour types, hex strings and colours, with white as the answer when a lookup
 * or a parse fails.
 */
#include "foundation/color_helper.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace tandrel::ColorHelper {
namespace {

// Clamping keeps a channel within two hex digits: 0.5 gives 128, written 80, and 1.7 gives 255,
// written FF.
int Channel(float value) {
  return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

Color GetColor(ColorTypes type) {
  for (const auto& [candidate, code] : colorToHexCodeMap) {
    if (candidate == type) return GetColorFromString(code);
  }
  return kWhite;
}

Color GetColorFromString(std::string_view colorString) {
  return Color::Parse(colorString).value_or(kWhite);
}

std::string GetStringFromColor(Color color) {
  return fmt::format("{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b));
}

}  // namespace tandrel::ColorHelper
