#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_int2.hpp>

namespace tandrel {

// Throughout the engine x grows to the right, y grows upwards and angles are degrees, anticlockwise.
using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

float Length(Vec2 vector);
Vec2 Rotated(Vec2 vector, float degrees);

// Exact at both ends.
template <typename T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
  return fraction == 1 ? to : from + (to - from) * fraction;
}

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  // Empty when the two don't overlap.
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// An affine map of the plane.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  // Scales first, then turns, then moves.
  static Transform Compose(Vec2 translation, float degrees, Vec2 scale);

  Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  Transform operator*(const Transform& inner) const;
  // Whether it leaves a rectangle's sides level and upright.
  bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
  // Around the image of a rectangle.
  Rect Bounds(const Rect& rect) const;
  // A map that collapses the plane has no inverse; it yields one that takes every point to zero.
  Transform Inverse() const;
};

}  // namespace tandrel
