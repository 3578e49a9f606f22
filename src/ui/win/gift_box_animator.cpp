/*
 * Animates the gift box in one sequence at a time, kept in `animation` so that `Reset` can stop
 * it. `Enter` pops the closed box up, and `Open` wobbles it, fires `onOpened` and throws the lid.
 */
#include "ui/win/gift_box_animator.h"

#include "engine/effects/particle_effect.h"
#include "engine/tween/tweens.h"

namespace tandrel {
namespace {

constexpr float kRestingGlow = 0.45f;
// The lid flies up this far, and comes down to lean beside the box.
constexpr float kLidRise = 170;
// An offset from `lidPosition`: a lid closed at (0, 50) lands at (262, -78).
constexpr Vec2 kLidLanding{262, -128};

}  // namespace

void GiftBoxAnimator::Reset() {
  // Killed first, or a running tween would overwrite the values set below. Scale and glow need no
  // reset, since `Enter` starts both from 0.
  animation.Kill();
  view.box.SetRotation(0);
  view.lid.GetNode().SetAnchoredPosition(lidPosition);
  view.lid.GetNode().SetRotation(0);
  GetNode().SetActive(false);
}

void GiftBoxAnimator::Enter() {
  GetNode().SetActive(true);
  animation = Sequence()
                  .Then(Scale(view.box, {0.9f, 1.18f}, 0.22s, Ease::OutSine).From(0))
                  .With(Fade(view.glow, kRestingGlow, 0.22s).From(0))
                  .Then(Scale(view.box, {1.1f, 0.9f}, 0.13s, Ease::InOutSine))
                  .Then(Scale(view.box, 1, 0.3s, Ease::OutBack));
}

void GiftBoxAnimator::Open() {
  Node& lid = view.lid.GetNode();
  animation = Sequence();
  for (const float angle : {7.0f, -7.0f, 9.0f, -9.0f, 0.0f}) {
    animation.Then(Rotate(view.box, angle, 0.07s, Ease::InOutSine));
  }
  animation.With(Scale(view.box, {1.15f, 0.8f}, 0.16s))
      .Call([this] {
        view.burst.Play();
        onOpened();
      })
      .Then(Scale(view.box, 1, 0.35s, Ease::OutBack))
      .With(Fade(view.glow, 1, 0.2s))
      .With(MoveX(lid, lidPosition.x + kLidLanding.x, 0.5s))
      .With(Rotate(lid, -22, 0.5s))
      .With(MoveY(lid, lidPosition.y + kLidRise, 0.22s))
      .With(MoveY(lid, lidPosition.y + kLidLanding.y, 0.7s, Ease::OutBounce).Delayed(0.22s));
}

}  // namespace tandrel
