/*
 * Builds the ready-made tweens. Most pair a getter and a setter of a node's property with an end
 * value, and all of them end in `Play`, which sets duration and easing and hands the tween to the
 * engine's tweener. Punches, shakes, jumps and paths replace the straight route with one that
 * computes the value from the eased progress; of these only the jump uses the end value. The
 * closures refer to the node without owning it, and rely on a tween doing nothing more once its
 * target is gone.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/tween/tween_state.h"
#include "engine/tween/tweener.h"

namespace tandrel {
namespace {

using detail::ValueTween;
using Value = ValueTween::Value;

constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kSamplesPerPathSegment = 10;

// Pointers to a getter and its setter, so that the same code can tween any two-number property of
// `Node`.
struct Property {
  Vec2 (Node::*get)() const;
  void (Node::*set)(Vec2);
};

constexpr Property kAnchored{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property kLocal{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property kWorld{&Node::WorldPosition, &Node::SetWorldPosition};
constexpr Property kScale{&Node::Scale, &Node::SetScale};
constexpr Property kSize{&Node::Size, &Node::SetSize};

// Applies no value yet. That happens when the tweener next advances, so settings chained onto the
// returned handle still count from the beginning.
Tween Play(std::shared_ptr<ValueTween> tween, Seconds duration, Easing easing) {
  tween->duration = duration;
  tween->easing = std::move(easing);
  return Engine::Current().Tweens().Play(std::move(tween));
}

Tween TweenBoth(Node& node, Property property, Vec2 to, Seconds duration, Easing easing,
                ValueTween::Route route = Lerp<Value>) {
  auto tween = std::make_shared<ValueTween>(
      node, [&node, property] { return (node.*property.get)(); },
      [&node, property](Value value) { (node.*property.set)(value); }, to);
  tween->route = std::move(route);
  return Play(std::move(tween), duration, std::move(easing));
}

Tween TweenAxis(Node& node, Property property, int axis, float to, Seconds duration, Easing easing) {
  const auto set = [&node, property, axis](float value) {
    // Both numbers are read afresh for every update, so another tween can drive the other axis at
    // the same time.
    Vec2 both = (node.*property.get)();
    both[axis] = value;
    (node.*property.set)(both);
  };
  return TweenValue(
      node, [&node, property, axis] { return (node.*property.get)()[axis]; }, set, to, duration,
      std::move(easing));
}

// Visits offsets from the start value, each leg taking longer than the one before, and ends at the start.
ValueTween::Route Swings(std::vector<Vec2> offsets) {
  // A zero offset at both ends makes one leg more than there are offsets given.
  offsets.insert(offsets.begin(), Vec2{0});
  offsets.emplace_back(0);
  return [offsets = std::move(offsets)](Value from, Value /*to*/, float progress) {
    const auto legs = static_cast<int>(offsets.size()) - 1;
    // Leg k lasts k units, so three legs take 1 + 2 + 3 = 6. At progress 0.5 the time is 3; taking
    // off the first leg leaves 2, which is the end of the second.
    float time = progress * static_cast<float>(legs * (legs + 1)) / 2;
    int leg = 1;
    for (; leg < legs && time > static_cast<float>(leg); ++leg) time -= static_cast<float>(leg);
    return from + Lerp(offsets[leg - 1], offsets[leg], Easing()(time / static_cast<float>(leg)));
  };
}

// Counts legs, with `vibrato` as legs per second: 10 over 0.5s gives 5. The minimum of 2 is one
// leg out and one back.
int SwingCount(int vibrato, Seconds duration) {
  return std::max(2, static_cast<int>(vibrato * duration.count()));
}

// How much of its strength a swing still has.
float Decay(int swing, int count) {
  return 1 - static_cast<float>(swing) / static_cast<float>(count);
}

// A Catmull-Rom spline: the tangent at a point is half the way from its previous to its next
// neighbour. Clamping the index repeats the end points, which stand in for the neighbours they
// lack. Needs at least one point.
std::vector<Vec2> SampleSpline(const std::vector<Vec2>& points) {
  const auto last = static_cast<int>(points.size()) - 1;
  const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
  std::vector<Vec2> samples{points.front()};
  for (int i = 0; i < last; ++i) {
    const Vec2 leaving = (at(i + 1) - at(i - 1)) * 0.5f;
    const Vec2 arriving = (at(i + 2) - at(i)) * 0.5f;
    // Each segment runs over a time from 0 to 1, with x and y as separate curves. The zeros are
    // the outer tangents, which `Evaluate` does not read.
    const AnimationCurve x{{{0, at(i).x, 0, leaving.x}, {1, at(i + 1).x, arriving.x, 0}}};
    const AnimationCurve y{{{0, at(i).y, 0, leaving.y}, {1, at(i + 1).y, arriving.y, 0}}};
    for (int sample = 1; sample <= kSamplesPerPathSegment; ++sample) {
      const float t = static_cast<float>(sample) / kSamplesPerPathSegment;
      // The last sample has t = 1, where `Evaluate` returns the last key's value, so the line
      // passes exactly through the given points.
      samples.emplace_back(x.Evaluate(t), y.Evaluate(t));
    }
  }
  return samples;
}

// Goes by length, so the speed does not depend on how far apart the points are. On segments of 1
// and 3, progress 0.5 is a distance of 2, a third into the second. Progress above 1 stays at the
// last point.
Vec2 PointAlong(const std::vector<Vec2>& line, float progress) {
  float remaining = 0;
  for (std::size_t i = 1; i < line.size(); ++i) remaining += Length(line[i] - line[i - 1]) * progress;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const float length = Length(line[i] - line[i - 1]);
    if (remaining < length) return Lerp(line[i - 1], line[i], remaining / length);
    remaining -= length;
  }
  return line.back();
}

}  // namespace

Tween Move(Node& node, Vec2 to, Seconds duration, Easing easing) {
  return TweenBoth(node, kAnchored, to, duration, std::move(easing));
}

Tween MoveX(Node& node, float to, Seconds duration, Easing easing) {
  return TweenAxis(node, kAnchored, kX, to, duration, std::move(easing));
}

Tween MoveY(Node& node, float to, Seconds duration, Easing easing) {
  return TweenAxis(node, kAnchored, kY, to, duration, std::move(easing));
}

Tween MoveLocal(Node& node, Vec2 to, Seconds duration, Easing easing) {
  return TweenBoth(node, kLocal, to, duration, std::move(easing));
}

Tween MoveLocalX(Node& node, float to, Seconds duration, Easing easing) {
  return TweenAxis(node, kLocal, kX, to, duration, std::move(easing));
}

Tween MoveLocalY(Node& node, float to, Seconds duration, Easing easing) {
  return TweenAxis(node, kLocal, kY, to, duration, std::move(easing));
}

Tween MoveWorld(Node& node, Vec2 to, Seconds duration, Easing easing) {
  return TweenBoth(node, kWorld, to, duration, std::move(easing));
}

Tween MoveWorldX(Node& node, float to, Seconds duration, Easing easing) {
  return TweenAxis(node, kWorld, kX, to, duration, std::move(easing));
}

Tween MoveWorldY(Node& node, float to, Seconds duration, Easing easing) {
  return TweenAxis(node, kWorld, kY, to, duration, std::move(easing));
}

Tween Scale(Node& node, Vec2 to, Seconds duration, Easing easing) {
  return TweenBoth(node, kScale, to, duration, std::move(easing));
}

Tween Scale(Node& node, float to, Seconds duration, Easing easing) {
  return Scale(node, Vec2{to}, duration, std::move(easing));
}

Tween ScaleY(Node& node, float to, Seconds duration, Easing easing) {
  return TweenAxis(node, kScale, kY, to, duration, std::move(easing));
}

Tween Rotate(Node& node, float degrees, Seconds duration, Easing easing) {
  // Interpolates the degrees as a plain number, not the shorter way round: from 350 to 10 turns
  // back by 340.
  return TweenValue(
      node, [&node] { return node.Rotation(); }, [&node](float value) { node.SetRotation(value); }, degrees,
      duration, std::move(easing));
}

Tween Resize(Node& node, Vec2 to, Seconds duration, Easing easing) {
  return TweenBoth(node, kSize, to, duration, std::move(easing));
}

Tween ResizeWidth(Node& node, float to, Seconds duration, Easing easing) {
  return TweenAxis(node, kSize, kX, to, duration, std::move(easing));
}

Tween ResizeHeight(Node& node, float to, Seconds duration, Easing easing) {
  return TweenAxis(node, kSize, kY, to, duration, std::move(easing));
}

Tween PunchScale(Node& node, Vec2 amount, Seconds duration, int vibrato, float elasticity, Easing easing) {
  const int count = SwingCount(vibrato, duration);
  std::vector<Vec2> offsets;
  offsets.reserve(count - 1);
  for (int swing = 0; swing < count - 1; ++swing) {
    // Even swings go towards `amount`, odd ones the opposite way, scaled by `elasticity`. With 5
    // legs, an amount of 0.2 and an elasticity of 1, the offsets are 0.2, -0.16, 0.12 and -0.08.
    offsets.push_back(amount * Decay(swing, count) * (swing % 2 == 0 ? 1 : -std::min(elasticity, 1.0f)));
  }
  return TweenBoth(node, kScale, {0, 0}, duration, std::move(easing), Swings(std::move(offsets)));
}

Tween ShakePosition(Node& node, Seconds duration, float strength, int vibrato, float randomness) {
  const int count = SwingCount(vibrato, duration);
  std::vector<Vec2> offsets;
  float angle = Random::Shared().Range(0, 360);
  for (int swing = 0; swing < count - 1; ++swing) {
    offsets.push_back(Rotated({strength * Decay(swing, count), 0}, angle));
    // Half a turn reverses the direction, so with a `randomness` of 0 the node swings along a
    // single line.
    angle += 180 + Random::Shared().Range(-randomness, randomness);
  }
  return TweenBoth(node, kAnchored, {0, 0}, duration, Ease::Linear, Swings(std::move(offsets)));
}

Tween Jump(Node& node, Vec2 to, float power, int jumps, Seconds duration) {
  return TweenBoth(node, kWorld, to, duration, Ease::Linear, [=](Value from, Value end, float progress) {
    // The progress within the current jump. The parabola below peaks at `power` where `arc` is
    // 0.5: with 2 jumps, progress 0.75 is the top of the second. At progress 1 `arc` is 0, so the
    // node lands on `to`.
    const float arc = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    return Lerp(from, end, progress) + Vec2{0, 4 * power * arc * (1 - arc)};
  });
}

Tween MoveAlongPath(Node& node, std::vector<Vec2> points, Seconds duration, Easing easing) {
  auto route = [points = std::move(points)](Value from, Value /*to*/, float progress) {
    std::vector<Vec2> all = points;
    // The start is known only once the tween plays, so it is added here, unless the path already
    // begins there. Without points the node stays where it is.
    if (all.empty() || all.front() != from) all.insert(all.begin(), from);
    return PointAlong(SampleSpline(all), progress);
  };
  return TweenBoth(node, kWorld, {0, 0}, duration, std::move(easing), std::move(route));
}

Tween TweenValue(const Trackable& target, std::function<float()> get, std::function<void(float)> set,
                 float to, Seconds duration, Easing easing) {
  // The number travels in a `Vec2`, of which the setter passes on only x.
  auto tween = std::make_shared<ValueTween>(
      target, [get = std::move(get)] { return Value{get()}; },
      [set = std::move(set)](Value value) { set(value.x); }, Value{to});
  return Play(std::move(tween), duration, std::move(easing));
}

}  // namespace tandrel
