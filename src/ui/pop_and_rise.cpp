#include "ui/pop_and_rise.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace tandrel {

Tween PopAndRise(CanvasGroup& group, Tween::Callback betweenSteps) {
  Node& node = group.GetNode();
  const float startY = node.AnchoredPosition().y;
  // The parent's, so that it outlives the node and completes.
  return MakeSequence(*node.Parent())
      .Then(Fade(group, 1, 0.3s, Ease::InSine))
      .With(Scale(node, 1.05f, 0.25s, Ease::InSine))
      .With(MoveY(node, startY + 60, 0.3s, Ease::InSine))
      .With(Scale(node, 1, 0.1s, Ease::OutSine).Delayed(0.25s))
      .Call(std::move(betweenSteps))
      .Then(MoveY(node, startY + 130, 0.7s, Ease::InSine))
      .With(Fade(group, 0, 0.5s).Delayed(0.2s))
      .Call([&node] { node.Destroy(); });
}

}  // namespace tandrel
