#include "foundation/color_helper.h"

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

}  // namespace tandrel::ColorHelper
