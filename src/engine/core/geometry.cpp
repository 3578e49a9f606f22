/*
 * Builds, chains and inverts affine maps, each stored as the images of the two unit axes plus an
 * origin.
 */
#include "engine/core/geometry.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace tandrel {

float Length(Vec2 vector) {
  return glm::length(vector);
}

Vec2 Rotated(Vec2 vector, float degrees) {
  return Transform::Compose({0, 0}, degrees, {1, 1})(vector);
}

Rect Rect::Intersection(const Rect& other) const {
  return {glm::max(min, other.min), glm::min(max, other.max)};
}

Transform Transform::Compose(Vec2 translation, float degrees, Vec2 scale) {
  // A full turn of 360 takes the path below, where rounding leaves small sideways parts, so
  // IsUpright is false for it.
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, translation};
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, translation};
}

Transform Transform::operator*(const Transform& inner) const {
  return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
          (*this)(inner.origin)};
}

Rect Transform::Bounds(const Rect& rect) const {
  // Absolute values add up the reach of both sides: a 2 by 1 rectangle turned by 90 degrees gives
  // a size of about 1 by 2.
  return Rect::Around((*this)(rect.Center()),
                      glm::abs(xAxis) * rect.Width() + glm::abs(yAxis) * rect.Height());
}

Transform Transform::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (std::abs(determinant) < 1e-12f) return {{0, 0}, {0, 0}, {0, 0}};
  Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {0, 0}};
  // The origin is still zero here, so the call applies the axes alone. With scale 2 and origin (6,
  // 0) it yields (-3, 0).
  inverse.origin = -inverse(origin);
  return inverse;
}

}  // namespace tandrel
