#include "ui/pop_and_rise.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace tandrel {
namespace {

constexpr float kPeakScale = 1.05f;

// Moves it sideways only as far as it takes to keep it whole at its largest, where the screen's edge would
// cut it off.
void KeepOnScreen(Node& node) {
  const float scale = Length(node.Parent()->WorldTransform().xAxis) * kPeakScale;
  const float halfWidth = node.Width() * scale / 2;
  const float middle = Screen::Size().x / 2;
  const float leeway = std::max(middle - halfWidth, 0.0f);
  const Vec2 position = node.WorldPosition();
  node.SetWorldPosition({std::clamp(position.x, middle - leeway, middle + leeway), position.y});
}

}  // namespace

Tween PopAndRise(CanvasGroup& group, Tween::Callback betweenSteps) {
  Node& node = group.GetNode();
  KeepOnScreen(node);
  const float startY = node.AnchoredPosition().y;
  // The parent's, so that it outlives the node and completes.
  return MakeSequence(*node.Parent())
      .Then(Fade(group, 1, 0.3s, Ease::InSine))
      .With(Scale(node, kPeakScale, 0.25s, Ease::InSine))
      .With(MoveY(node, startY + 60, 0.3s, Ease::InSine))
      .With(Scale(node, 1, 0.1s, Ease::OutSine).Delayed(0.25s))
      .Call(std::move(betweenSteps))
      .Then(MoveY(node, startY + 130, 0.7s, Ease::InSine))
      .With(Fade(group, 0, 0.5s).Delayed(0.2s))
      .Call([&node] { node.Destroy(); });
}

}  // namespace tandrel
