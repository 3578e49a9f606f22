/*
 * Draws the sprite around the middle of the node's rectangle, in the graphic's colour.
 */
#include "engine/ui/image.h"

#include "engine/draw/painter.h"

namespace tandrel {

void Image::Draw(Painter& painter) {
  const Rect rect = GetNode().LocalRect();
  painter.DrawSprite(sprite, rect.Center(), rect.Size(), 0, GetColor());
}

}  // namespace tandrel
