#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// The tweens that the game uses. To set a value at once, call its setter: even a tween of no duration
// waits for the frame's tween phase.
namespace tandrel {

// Anchored position.
Tween Move(Node& node, Vec2 to, Seconds duration, Easing easing = {});
Tween MoveX(Node& node, float to, Seconds duration, Easing easing = {});
Tween MoveY(Node& node, float to, Seconds duration, Easing easing = {});
Tween MoveLocal(Node& node, Vec2 to, Seconds duration, Easing easing = {});
Tween MoveLocalX(Node& node, float to, Seconds duration, Easing easing = {});
Tween MoveLocalY(Node& node, float to, Seconds duration, Easing easing = {});
Tween MoveWorld(Node& node, Vec2 to, Seconds duration, Easing easing = {});
Tween MoveWorldX(Node& node, float to, Seconds duration, Easing easing = {});
Tween MoveWorldY(Node& node, float to, Seconds duration, Easing easing = {});

Tween Scale(Node& node, Vec2 to, Seconds duration, Easing easing = {});
Tween Scale(Node& node, float to, Seconds duration, Easing easing = {});
Tween ScaleY(Node& node, float to, Seconds duration, Easing easing = {});
Tween Rotate(Node& node, float degrees, Seconds duration, Easing easing = {});
Tween Resize(Node& node, Vec2 to, Seconds duration, Easing easing = {});
Tween ResizeWidth(Node& node, float to, Seconds duration, Easing easing = {});
Tween ResizeHeight(Node& node, float to, Seconds duration, Easing easing = {});

// Swings the scale out by `amount` and back to where it was. `vibrato` is swings a second, at least two in
// all; `elasticity` is how far a swing back passes the start, as a share of a swing out.
Tween PunchScale(Node& node, Vec2 amount, Seconds duration, int vibrato, float elasticity,
                 Easing easing = {});
// Jolts the position about, `vibrato` times a second and ever less, and ends where it began. Each jolt goes
// against the last one, give or take `randomness` degrees.
Tween ShakePosition(Node& node, Seconds duration, float strength, int vibrato, float randomness = 90);
// Goes to a world position in arcs `power` high.
Tween Jump(Node& node, Vec2 to, float power, int jumps, Seconds duration);
// Follows a Catmull-Rom spline from the node's world position through the points, at an even speed.
Tween MoveAlongPath(Node& node, std::vector<Vec2> points, Seconds duration, Easing easing = {});

// Any number that belongs to `target`.
Tween TweenValue(const Trackable& target, std::function<float()> get, std::function<void(float)> set,
                 float to, Seconds duration, Easing easing = {});

// A graphic or a canvas group.
template <typename Target>
  requires requires(Target& target) { target.SetAlpha(target.Alpha()); }
Tween Fade(Target& target, float to, Seconds duration, Easing easing = {}) {
  return TweenValue(
      target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to,
      duration, std::move(easing));
}

// A slider, or anything else with a `Value`.
template <typename Target>
  requires requires(Target& target) { target.SetValue(target.Value()); }
Tween Slide(Target& target, float to, Seconds duration, Easing easing = {}) {
  return TweenValue(
      target, [&target] { return target.Value(); }, [&target](float value) { target.SetValue(value); }, to,
      duration, std::move(easing));
}

}  // namespace tandrel
