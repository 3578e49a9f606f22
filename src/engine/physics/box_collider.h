#pragma once

#include <cstdint>

#include "engine/physics/ray.h"
#include "engine/scene/component.h"

namespace tandrel {

// One bit a layer.
using LayerMask = std::uint32_t;

// An upright box around its node's world position, in world units; scale and rotation don't affect it.
// Rays see it while it is enabled on an active node.
class BoxCollider : public Component {
 public:
  BoxCollider(Vec2 size, LayerMask layer) : size(size), layer(layer) {}

  Rect Bounds() const;

  Vec2 size;
  const LayerMask layer;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Neither query allocates.
namespace Physics {

// The first collider on the ray, if any.
BoxCollider* Raycast(const Ray& ray, LayerMask mask);
// Of the colliders that hold the point, the one whose centre is nearest.
BoxCollider* OverlapPoint(Vec2 point, LayerMask mask);

}  // namespace Physics

}  // namespace tandrel
