#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/draw/sprite.h"

namespace tandrel {

// What a graphic draws with, in its node's coordinates.
class Painter {
 public:
  // Fits the picture, in proportion, into a box of `size`, and then scales and turns it about its centre. It
  // is rasterised for `size`, so whatever changes from frame to frame belongs in `scale`.
  void DrawSprite(const Sprite& sprite, Vec2 center, Vec2 size, float degrees, Color tint,
                  Vec2 scale = {1, 1});
  // For the rest of this graphic, coordinates are those of its canvas's world instead of its node's.
  void UseWorldCoordinates();
};

}  // namespace tandrel
