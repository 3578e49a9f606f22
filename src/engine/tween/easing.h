#pragma once

#include <utility>

#include "engine/core/time.h"
#include "engine/tween/curve.h"

namespace tandrel {

// After `Linear`, each family comes as in, out, in-out, up to `Flash`, which stands alone.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  // Lights up, goes dark and lights up again, along two arches of a sine: a blink.
  Flash,
};
// clang-format on

class Easing {
 public:
  Easing(Ease ease = Ease::OutQuad) : ease(ease) {}
  // A curve from (0, 0) to (1, 1).
  Easing(AnimationCurve curve) : curve(std::move(curve)) {}
  static Easing Back(Ease ease, float overshoot);
  // The amplitude is always 1.
  static Easing Elastic(Ease ease, Seconds period);

  // `progress` runs from 0 to 1, and both ends are exact.
  float operator()(float progress, Seconds duration = 1s) const;

 private:
  float EaseIn(float t, Seconds duration, bool isInOut) const;

  Ease ease = Ease::Linear;
  float overshoot = 1.70158f;
  Seconds period{0};
  AnimationCurve curve;
};

}  // namespace tandrel
