#include "ui/logo_entry.h"

#include "engine/tween/tweens.h"

namespace tandrel {
namespace {

// By then the scene is waiting for the player's consent, and a resting screen should cost nothing to draw.
constexpr Seconds kIndicatorTime = 10s;
constexpr Seconds kCurtainTime = 0.2s;

}  // namespace

void LogoEntry::Start() {
  Sequence()
      .Then(Scale(view.logo, 1, 0.5s, Ease::OutBack).From(0.3f))
      .With(Rotate(view.logo, 0, 0.6s, Ease::OutBack).From(8))
      .With(Scale(view.rays, 1, 0.6s).From(0.2f))
      .At(0.3s, Fade(view.indicator, 1, 0.3s).From(0))
      .At(kIndicatorTime, Fade(view.indicator, 0, 0.3s));
  Rotate(view.rays, -25, 4s, Ease::OutSine);
}

void LogoEntry::LeaveIn(Seconds timeLeft) {
  Sequence().Wait(timeLeft - kCurtainTime).Then(Fade(view.curtain, 1, kCurtainTime, Ease::InOutSine));
}

}  // namespace tandrel
