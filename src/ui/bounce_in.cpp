/*
 * Scales a button from 0, or from its present size, to 1.1, then 0.95, then 1, in 0.35 s
 * altogether; without a label, an empty tween replaces the fade.
 */
#include "ui/bounce_in.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

namespace tandrel {

void BounceIn(Node& button, Graphic* label, BounceStart start) {
  button.SetActive(true);
  Tween swell = Scale(button, 1.1f, 0.15s, Ease::InSine);
  if (start == BounceStart::fromNothing) swell = swell.From(0);
  MakeSequence(button)
      .Then(swell)
      .Then(Scale(button, 0.95f, 0.1s, Ease::InSine))
      .With(label ? Fade(*label, 1, 0.1s) : Tween())
      .Then(Scale(button, 1, 0.1s, Ease::OutSine));
}

}  // namespace tandrel
