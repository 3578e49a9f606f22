#pragma once

#include "engine/draw/sprite.h"
#include "engine/ui/graphic.h"

namespace tandrel {

// A picture, tinted by the graphic's colour. It keeps its proportions inside the rectangle.
class Image : public Graphic {
 public:
  explicit Image(Sprite sprite = {}, Color tint = kWhite) : Graphic(tint), sprite(std::move(sprite)) {}

  void Draw(Painter& painter) override;

  Sprite sprite;
};

}  // namespace tandrel
