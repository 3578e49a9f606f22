#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/color.h"
#include "foundation/game_constants.h"

namespace tandrel {

// All but the last two are category colours.
enum class ColorTypes { Orange, Green, Pink, Blue, Purple, SkyBlue, Yellow, Brown, Red, Selection, Default };

namespace ColorHelper {

inline constexpr std::array<std::pair<ColorTypes, std::string_view>, 11> colorToHexCodeMap{{
    {ColorTypes::Orange, "#fb9972"},
    {ColorTypes::Green, "#74d274"},
    {ColorTypes::Pink, "#ff90bc"},
    {ColorTypes::Blue, "#87b1ff"},
    {ColorTypes::Purple, "#b28dff"},
    {ColorTypes::SkyBlue, "#49d0f5"},
    {ColorTypes::Yellow, "#ffbf6b"},
    {ColorTypes::Brown, "#ab6a7a"},
    {ColorTypes::Red, "#f56969"},
    {ColorTypes::Default, GameConstants::DefaultColor},
    {ColorTypes::Selection, GameConstants::DefaultColor},
}};

Color GetColor(ColorTypes type);
// Reads "#rrggbb"; anything else gives white.
Color GetColorFromString(std::string_view colorString);
// Red, green and blue as six upper-case hexadecimal digits, with neither "#" nor alpha.
std::string GetStringFromColor(Color color);

}  // namespace ColorHelper
}  // namespace tandrel
