/*
 * Keeps a list of the enabled colliders and answers both queries by measuring each one on the
 * layers asked for. Bounds are worked out anew for each query, so moved nodes need no update.
 */
#include "engine/physics/box_collider.h"

#include <limits>
#include <vector>

#include "engine/scene/node.h"

namespace tandrel {
namespace {

// Every collider is disabled before it is destroyed, so nothing stale stays here.
std::vector<BoxCollider*> liveColliders;

// `distanceTo` gives none for a box that doesn't count. On a tie the collider enabled first wins,
// because the comparison is strict; rays that start inside several boxes tie at 0.
template <typename Measure>
BoxCollider* Nearest(LayerMask mask, Measure distanceTo) {
  BoxCollider* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (BoxCollider* collider : liveColliders) {
    // A mask of 0 finds nothing.
    if ((collider->layer & mask) == 0) continue;
    const std::optional<float> distance = distanceTo(collider->Bounds());
    if (distance && *distance < nearestDistance) {
      nearest = collider;
      nearestDistance = *distance;
    }
  }
  return nearest;
}

}  // namespace

Rect BoxCollider::Bounds() const {
  return Rect::Around(GetNode().WorldPosition(), size);
}

void BoxCollider::OnEnable() {
  liveColliders.push_back(this);
}

void BoxCollider::OnDisable() {
  std::erase(liveColliders, this);
}

BoxCollider* Physics::Raycast(const Ray& ray, LayerMask mask) {
  return Nearest(mask, [&](const Rect& box) { return HitDistance(ray, box); });
}

BoxCollider* Physics::OverlapPoint(Vec2 point, LayerMask mask) {
  return Nearest(mask, [&](const Rect& box) {
    return box.Contains(point) ? std::optional(Length(point - box.Center())) : std::nullopt;
  });
}

}  // namespace tandrel
