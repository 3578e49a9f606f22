/*
 * Shows and hides the props that introductions share. Open blocks the level and raises the
 * subjects' sorting order, the other calls place the props, and Close hides them and lowers the
 * subjects once the backdrop has faded. The raised nodes wait in `lifted` between the two.
 */
#include "puzzle/tutorial/ftue_overlay.h"

#include "engine/core/input.h"
#include "engine/core/scope_exit.h"
#include "engine/tween/tweens.h"

namespace tandrel {
namespace {

constexpr Seconds kFadeTime = 0.2s;

// For a target of 700 the popup grows from 0.9 to full size while rising from 700 to 715, dips to
// 695 and settles at 700, in 0.45 s altogether.
void PlayFTUEPopupAnim(Node& popup, float targetY) {
  MakeSequence(popup)
      .Then(MoveY(popup, targetY + 15, 0.2s, Ease::OutSine).From(targetY))
      .With(Scale(popup, 1, 0.2s, Ease::OutSine).From(0.9f))
      .Then(MoveY(popup, targetY - 5, 0.15s, Ease::InSine))
      .Then(MoveY(popup, targetY, 0.1s, Ease::OutSine));
}

}  // namespace

void FTUEOverlay::Open(std::initializer_list<Node*> subjects) {
  // A lowering still pending from the last Close is finished now. Later, it would empty the shared
  // list and lower the nodes lifted here.
  lowering.Complete();
  view.blocker.SetActive(true);
  for (Node* subject : subjects) {
    subject->SetSortingOrder(view.liftedOrder);
    lifted.emplace_back(*subject);
  }
}

void FTUEOverlay::Close() {
  Clear();
  view.blocker.SetActive(false);
  // Lowered at once, the subjects would drop behind a backdrop that is still fading.
  lowering = Sequence().Wait(kFadeTime).OnComplete([this] {
    for (const Ref<Node>& subject : std::exchange(lifted, {})) {
      if (subject) subject->SetSortingOrder(std::nullopt);
    }
  });
}

void FTUEOverlay::SetTutorialBGStatus(bool isShown) {
  KillTweens(view.tutorialBG);
  Fade(view.tutorialBG, isShown ? 1 : 0, kFadeTime, Ease::InSine);
}

void FTUEOverlay::ShowBubble(std::string text, Node& origin, float targetY, Vec2 pivot) {
  Node& bubble = view.bubble;
  bubble.SetParent(origin);
  bubble.SetPlacement(bubble.GetPlacement().WithPivot(pivot));
  bubble.SetActive(true);
  view.bubbleText.SetText(std::move(text));
  PlayFTUEPopupAnim(bubble, targetY);
}

void FTUEOverlay::PointAt(Node& target, Side side) {
  Node& arrow = view.ftueArrow;
  arrow.SetParent(target);
  arrow.SetPlacement(At(side == Side::Above ? Anchor::Top : Anchor::Bottom, {0, 0}));
  arrow.SetRotation(side == Side::Above ? 0 : 180);
  arrow.SetActive(true);
}

void FTUEOverlay::ShowHand(Vec2 position) {
  Node& hand = view.tutorialHandUI;
  hand.SetActive(true);
  hand.SetWorldPosition(position);
  MakeSequence(hand)
      .Then(Scale(hand, 1.1f, 0.3s, Ease::InSine).From(1))
      .Then(Scale(hand, 1, 0.3s, Ease::OutSine))
      .Loops(kForever);
}

void FTUEOverlay::Clear() {
  SetTutorialBGStatus(false);
  for (Node* prop : {&view.bubble, &view.ftueArrow, &view.tutorialHandUI}) {
    // The hand's pulse loops for ever, so it has to be killed rather than waited for.
    KillTweensOfBranch(*prop);
    prop->SetActive(false);
    // Brought back from the target, a prop no longer moves or disappears with it.
    prop->SetParent(GetNode());
  }
}

Task<> FTUEOverlay::WaitForTap() {
  isWaitingForTap = true;
  // Resets the flag even if the coroutine is destroyed in the middle of its wait.
  const ScopeExit done([this] { isWaitingForTap = false; });
  co_await WaitUntil([] { return Input::IsPointerHeld() || Input::IsAnyKeyHeld(); });
}

}  // namespace tandrel
