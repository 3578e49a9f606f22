#include "ui/win/gift_box_animator.h"

#include "engine/effects/particle_effect.h"
#include "engine/tween/tweens.h"

namespace tandrel {
namespace {

constexpr float kRestingGlow = 0.45f;
constexpr Vec2 kLidFlight{290, 40};

}  // namespace

void GiftBoxAnimator::Reset() {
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
      .With(MoveX(lid, lidPosition.x + kLidFlight.x, 0.45s, Ease::OutCubic))
      .With(MoveY(lid, lidPosition.y + kLidFlight.y, 0.45s, Easing::Back(Ease::OutBack, 14)))
      .With(Rotate(lid, -32, 0.45s));
}

}  // namespace tandrel
