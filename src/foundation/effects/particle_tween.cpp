/*
 * Builds a fresh two-part tween sequence each time the component is enabled.
 */
#include "foundation/effects/particle_tween.h"

#include "engine/tween/tweens.h"

namespace tandrel {

void ParticleTween::OnEnable() {
  Node& bar = view.rectTransform;
  bar.SetWidth(0);
  bar.SetAnchoredX(0);
  // At a length of 100, the first half ends 100 wide at x = 50, the second 0 wide at x = 100.
  seq = Sequence()
            .Wait(view.spawnDelay)
            .Then(ResizeWidth(bar, view.length, view.duration, view.scaleUpEase))
            .With(MoveX(bar, view.length / 2, view.duration, view.scaleUpEase))
            .Then(ResizeWidth(bar, 0, view.duration, view.scaleDownEase))
            .With(MoveX(bar, view.length, view.duration, view.scaleDownEase));
}

}  // namespace tandrel
