/*
 * Moves the content by its anchored y, which is 0 at the top and `MaxOffset` at the bottom. The
 * dispatcher grabs, drags and lets go; while the content is held, `Update` does nothing.
 * Afterwards each frame runs one motion: a wheel goal comes first, then the spring back from past
 * an end, then coasting. They share `velocity`, which a drag leaves behind for the release.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout_group.h"

namespace tandrel {
namespace {

// Speeds are canvas units a second.
constexpr float kMaxSpeed = 7000;
constexpr float kMaxSpeedForTap = 300;
constexpr float kRestSpeed = 12;
constexpr float kRestDistance = 0.5f;
constexpr float kWheelStep = 180;
// How far a drag can pull the content past an end.
constexpr float kMaxStretch = 320;

// Rates of exponential approach, per second.
constexpr float kFriction = 2.8f;
constexpr float kSpringRate = 14;
constexpr float kWheelRate = 18;
constexpr float kSpeedTracking = 24;

float FrameTime() {
  return static_cast<float>(Time::Delta().count());
}

// Past an end, the content follows the finger at half its speed, and then ever less.
float StretchFor(float pull) {
  return kMaxStretch * pull / (std::abs(pull) + 2 * kMaxStretch);
}

// The inverse of `StretchFor`: a pull of 640 shows as a stretch of 160, and 160 gives back 640.
// The lower bound of 1 keeps the divisor positive near the limit.
float PullFor(float stretch) {
  return 2 * kMaxStretch * stretch / std::max(kMaxStretch - std::abs(stretch), 1.0f);
}

}  // namespace

void ScrollView::SetNormalizedPosition(float position) {
  // The layout may change the content's height, which `MaxOffset` depends on.
  LayoutGroup::RebuildBranch(content);
  StopAt(Clamped((1 - position) * MaxOffset()));
}

bool ScrollView::Grab() {
  // Read before `StopAt` clears the velocity.
  const bool wasFlying = std::abs(velocity) > kMaxSpeedForTap;
  StopAt(Offset());
  isHeld = true;
  return wasFlying;
}

void ScrollView::Drag(Vec2 movement) {
  const Transform toLocal = GetNode().WorldTransform().Inverse();
  const float before = Offset();
  // The stretch on show is turned back into the pull behind it before the movement is added, so
  // the resistance depends on the whole pull and not on how many frames it took. Subtracting the
  // origin leaves a movement without the node's position.
  const float pulledTo =
      Clamped(before) + PullFor(before - Clamped(before)) + (toLocal(movement) - toLocal.origin).y;
  if (movement.y != 0) content.SetAnchoredY(Clamped(pulledTo) + StretchFor(pulledTo - Clamped(pulledTo)));

  if (FrameTime() <= 0) return;
  const float speed = std::clamp((Offset() - before) / FrameTime(), -kMaxSpeed, kMaxSpeed);
  // The old velocity keeps a share that shrinks with the frame's length, about 0.67 at 60 frames a
  // second. A finger that rests before it lifts thus brings the velocity down towards 0.
  velocity = Lerp(speed, velocity, std::exp(-kSpeedTracking * FrameTime()));
}

void ScrollView::TurnWheel(float notches) {
  velocity = 0;
  // Further notches add to the goal and not to the current offset, so quick turns aren't lost: two
  // make 360 units.
  wheelGoal = Clamped(wheelGoal.value_or(Offset()) - notches * kWheelStep);
}

void ScrollView::OnDisable() {
  StopAt(Clamped(Offset()));
}

void ScrollView::Update() {
  if (isHeld) return;
  if (wheelGoal) {
    FollowWheel(FrameTime());
  } else if (Offset() != Clamped(Offset())) {
    SpringBack(FrameTime());
  } else if (velocity != 0) {
    Coast(FrameTime());
  }
}

void ScrollView::FollowWheel(float frameTime) {
  content.SetAnchoredY(Lerp(*wheelGoal, Offset(), std::exp(-kWheelRate * frameTime)));
  if (std::abs(Offset() - *wheelGoal) < kRestDistance) StopAt(*wheelGoal);
}

void ScrollView::Coast(float frameTime) {
  const float slower = velocity * std::exp(-kFriction * frameTime);
  // The exact distance covered while the speed decays, so the frame rate doesn't change where the
  // content ends up.
  content.SetAnchoredY(Offset() + (velocity - slower) / kFriction);
  velocity = std::abs(slower) < kRestSpeed ? 0 : slower;
}

// A critically damped spring, solved exactly, so that a long frame can't upset it.
void ScrollView::SpringBack(float frameTime) {
  const float end = Clamped(Offset());
  const float stretch = Offset() - end;
  const float drift = (velocity + kSpringRate * stretch) * frameTime;
  const float decay = std::exp(-kSpringRate * frameTime);
  content.SetAnchoredY(end + (stretch + drift) * decay);
  velocity = (velocity - kSpringRate * drift) * decay;
  if (std::abs(Offset() - end) < kRestDistance && std::abs(velocity) < kRestSpeed) StopAt(end);
}

void ScrollView::StopAt(float offset) {
  content.SetAnchoredY(offset);
  velocity = 0;
  wheelGoal.reset();
}

float ScrollView::MaxOffset() const {
  // Content shorter than the view gives 0, which also keeps the bounds in `Clamped` in order.
  return std::max(content.Height() - GetNode().Height(), 0.0f);
}

float ScrollView::Clamped(float offset) const {
  return std::clamp(offset, 0.0f, MaxOffset());
}

}  // namespace tandrel
