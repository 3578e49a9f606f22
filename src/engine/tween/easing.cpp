/*
 * Turns linear progress into eased progress. A curve with keys takes precedence over the named
 * ease. Otherwise the call operator reduces the out and in-out forms to mirrored or halved uses of
 * `EaseIn`, so that a family needs only the formula of its in form. That reduction rests on
 * arithmetic over the order of the enumerators in `Ease`.
 */
#include "engine/tween/easing.h"

#include <cmath>
#include <numbers>

namespace tandrel {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

enum class Form { In, Out, InOut };

// `OutCubic` is 8, and (8 - 1) % 3 = 1 gives `Out`. `Linear` would give -1, so it must be handled
// before.
Form FormOf(Ease ease) {
  return static_cast<Form>((static_cast<int>(ease) - 1) % 3);
}

Ease InFormOf(Ease ease) {
  return static_cast<Ease>(static_cast<int>(ease) - static_cast<int>(FormOf(ease)));
}

// Four arcs of a ball, each a quarter as high as the one before.
float BounceOut(float t) {
  const float x = t * 2.75f;
  if (x < 1) return x * x;
  if (x < 2) return (x - 1.5f) * (x - 1.5f) + 0.75f;
  if (x < 2.5f) return (x - 2.25f) * (x - 2.25f) + 0.9375f;
  return (x - 2.625f) * (x - 2.625f) + 0.984375f;
}

}  // namespace

Easing Easing::Back(Ease ease, float overshoot) {
  Easing easing(ease);
  easing.overshoot = overshoot;
  return easing;
}

Easing Easing::Elastic(Ease ease, Seconds period) {
  Easing easing(ease);
  easing.period = period;
  return easing;
}

float Easing::operator()(float progress, Seconds duration) const {
  // Some formulas miss the ends, such as `InExpo` with 2^-10 at 0.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  if (!curve.keys.empty()) return curve.Evaluate(progress);
  if (ease == Ease::Linear) return progress;
  // Full at a third, dark at two thirds, full again at the end.
  if (ease == Ease::Flash) return std::abs(std::sin(progress * 1.5f * kPi));

  switch (FormOf(ease)) {
    case Form::In:
      return EaseIn(progress, duration, false);
    case Form::Out:
      return 1 - EaseIn(1 - progress, duration, false);
    case Form::InOut:
      break;
  }
  // Each half is a whole ease-in at half height: 0.75 gives 1 - EaseIn(0.5) / 2.
  return progress < 0.5f ? EaseIn(2 * progress, duration, true) / 2
                         : 1 - EaseIn(2 - 2 * progress, duration, true) / 2;
}

float Easing::EaseIn(float t, Seconds duration, bool isInOut) const {
  switch (InFormOf(ease)) {
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::InExpo:
      return std::exp2(10 * (t - 1));
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic: {
      // The wave is a share of the duration: a period of 0.5s in 2s gives 0.25.
      const float wave = period > 0s ? static_cast<float>(period / duration) : (isInOut ? 0.45f : 0.3f);
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / wave);
    }
    case Ease::InBack: {
      const float pull = isInOut ? overshoot * 1.525f : overshoot;
      return t * t * ((pull + 1) * t - pull);
    }
    case Ease::InBounce:
      return 1 - BounceOut(1 - t);
    // `InQuad` ends up here.
    default:
      return t * t;
  }
}

}  // namespace tandrel
