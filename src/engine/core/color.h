/*
 * Holds a colour as four floats and derives new ones by value, with no clamping, so a result may
 * leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tandrel {

// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Takes 0xRRGGBB and ignores the bits above: 0xff8000 gives r = 1, g = 128 / 255 and b = 0.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 0xff) / 255, static_cast<float>(rgb >> 8 & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, alpha};
  }
  // Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Multiplies red, green and blue.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Color Mixed(Color other, float amount) const {
    return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount,
            a + (other.a - a) * amount};
  }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White rather than black, so that mixing it with kWhite changes alpha alone and passes through no
// grey.
inline constexpr Color kTransparent{1, 1, 1, 0};

}  // namespace tandrel
