#pragma once

#include <string_view>

namespace tandrel::GameConstants {

// Of a tile without a category colour, and of its text.
inline constexpr std::string_view DefaultColor = "#5f85d6";
inline constexpr std::string_view DefaultTextColor = "#786885";
inline constexpr int AdBreakGiftCoinAmount = 20;

}  // namespace tandrel::GameConstants
