/*
 * Plays a drag gesture in a loop along a stored route. SetRoute has to come before the node is
 * activated, since the loop reads the first point at once.
 */
#include "puzzle/tutorial/guide_hand.h"

#include "engine/tween/tweens.h"

namespace tandrel {

void GuideHand::SetRoute(std::vector<Vec2> points) {
  GetNode().SetActive(false);
  route = std::move(points);
}

Task<> GuideHand::RepeatGesture() {
  while (true) {
    GetNode().SetWorldPosition(route.front());
    // The previous pass ended with the hand faded out.
    handSprite.SetAlpha(1);
    handTween = (route.size() > 2 ? DragAlongRoute() : DragAcrossPair()).Wait(0.3s);
    co_await handTween;
  }
}

Tween GuideHand::DragAlongRoute() {
  Node& hand = GetNode();
  // The hand already stands on the first point, so the path begins with the second. The second
  // rotation starts at 0.45 s, just as the first ends.
  return Sequence()
      .Then(MoveAlongPath(hand, {route.begin() + 1, route.end()}, 1.4s, Ease::Linear))
      .With(Rotate(hand, 10, 0.45s, Ease::Linear).From(30))
      .At(0.45s, Rotate(hand, 0, 0.3s, Ease::Linear))
      .Then(Fade(handSprite, 0, 0.2s, Ease::Linear));
}

Tween GuideHand::DragAcrossPair() {
  Node& hand = GetNode();
  return Sequence()
      .Then(MoveWorld(hand, route.back(), 2.4s, Ease::InOutBack))
      .With(Rotate(hand, 10, 1.6s, Ease::Linear).From(20))
      .At(1.6s, Rotate(hand, 0, 0.4s, Ease::Linear))
      .Then(Fade(handSprite, 0, 0.8s, Ease::InSine));
}

}  // namespace tandrel
