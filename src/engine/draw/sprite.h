#pragma once

#include <string>
#include <utility>

namespace tandrel {

// Names a picture. It is rasterised when it is drawn, at the size at which it is shown.
struct Sprite {
  enum class Kind { None, Art, Emoji };

  // The resource "Art/" + name + ".svg".
  static Sprite Art(std::string name) { return {Kind::Art, std::move(name)}; }
  // A glyph of the emoji font.
  static Sprite Emoji(std::string text) { return {Kind::Emoji, std::move(text)}; }

  explicit operator bool() const { return kind != Kind::None; }
  bool operator==(const Sprite&) const = default;

  Kind kind = Kind::None;
  std::string name;
};

}  // namespace tandrel
