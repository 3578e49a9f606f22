#include "ui/bounce_in.h"

#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

namespace tandrel {

void BounceIn(Node& button, Graphic* label) {
  button.SetActive(true);
  MakeSequence(button)
      .Then(Scale(button, 1.1f, 0.15s, Ease::InSine).From(0))
      .Then(Scale(button, 0.95f, 0.1s, Ease::InSine))
      .With(label ? Fade(*label, 1, 0.1s).From(0) : Tween())
      .Then(Scale(button, 1, 0.1s, Ease::OutSine));
}

}  // namespace tandrel
