/*
 * Converts between world units and screen pixels.
 */
#include "engine/scene/camera.h"

#include "engine/core/screen.h"

namespace tandrel {

// The size must not be zero. At 5, a screen 2340 high has 234 pixels a unit.
float Camera::PixelsPerUnit() const {
  return Screen::Size().y / (2 * orthographicSize);
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  return Screen::Size() * 0.5f + point * PixelsPerUnit();
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
  return (pixel - Screen::Size() * 0.5f) / PixelsPerUnit();
}

}  // namespace tandrel
