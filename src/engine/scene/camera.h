#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace tandrel {

// Looks at the world's origin, which it shows in the middle of the screen.
class Camera : public Component {
 public:
  // The camera that was woken last. Throws `EmptyReference` in a scene without one.
  static Camera& Main() { return *main; }
  static bool Exists() { return static_cast<bool>(main); }

  // Half the screen's height, in world units.
  void SetOrthographicSize(float size) { orthographicSize = size; }

  float PixelsPerUnit() const;
  Vec2 WorldToScreen(Vec2 point) const;
  Vec2 ScreenToWorld(Vec2 pixel) const;

 private:
  void Awake() override { main = *this; }

  static inline Ref<Camera> main;
  float orthographicSize = 5;
};

}  // namespace tandrel
