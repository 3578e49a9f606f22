#include "foundation/color_helper.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace tandrel::ColorHelper {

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
  const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace tandrel::ColorHelper
