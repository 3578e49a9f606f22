#pragma once

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/geometry.h"

namespace tandrel {

struct Ray {
  // The ray through `towards`. It is a mere point when the two coincide.
  static Ray Through(Vec2 origin, Vec2 towards, float length) {
    const float distance = Length(towards - origin);
    return {origin, distance > 0 ? (towards - origin) / distance : Vec2{0}, length};
  }

  Vec2 origin;
  // Of length 1, or zero.
  Vec2 direction;
  float length;
};

// How far along the ray it first touches the box: 0 when it starts inside.
inline std::optional<float> HitDistance(const Ray& ray, const Rect& box) {
  float entry = 0;
  float exit = ray.length;
  for (int axis = 0; axis < 2; ++axis) {
    if (ray.direction[axis] == 0) {
      if (ray.origin[axis] < box.min[axis] || ray.origin[axis] > box.max[axis]) return std::nullopt;
      continue;
    }
    float near = (box.min[axis] - ray.origin[axis]) / ray.direction[axis];
    float far = (box.max[axis] - ray.origin[axis]) / ray.direction[axis];
    if (near > far) std::swap(near, far);
    entry = std::max(entry, near);
    exit = std::min(exit, far);
    if (entry > exit) return std::nullopt;
  }
  return entry;
}

}  // namespace tandrel
