/*
 * Plays the entry and exit of the bar at the top of a level, with hearts in a normal level and a
 * time box in a daily one. `PrepareEntry` has to run before `Enter`: it moves the parts out of
 * sight and flattens the link area, and `Enter` then brings them in one after another. The button
 * tweens end at fixed heights, so where a button starts does not change where it rests.
 */
#include "ui/level/top_bar_ui.h"

#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "foundation/persistence_manager.h"
#include "puzzle/hearts/heart_ui.h"

namespace tandrel {
namespace {

constexpr float kOutOfSightY = 600;

// Read anew at each use, so a purchase made during the level already counts when the bar leaves.
bool HasAds() {
  return PersistenceManager::IsNoAdsPurchased.Get() == 0;
}

void DropIn(Node& button) {
  // The heights are absolute: the button falls to -54, rebounds to 20 and rests at -9.
  MakeSequence(button)
      .Then(MoveY(button, -54, 0.3s, Ease::InSine))
      .Then(MoveY(button, 20, 0.08s, Ease::OutSine))
      .Then(MoveY(button, -9, 0.06s, Ease::InSine));
}

void LiftOut(Node& button) {
  MakeSequence(button)
      .Then(MoveY(button, -30, 0.05s, Ease::OutSine))
      .Then(MoveY(button, kOutOfSightY, 0.3s, Ease::InSine));
}

}  // namespace

float TopBarUI::RestingY() {
  const float inset = Screen::Size().y - Screen::SafeArea().max.y;
  // An inset below 20 counts as none and gives -162. From 20 on the bar moves down with the inset:
  // 20 gives -120 and 90 gives -190.
  return inset < 20 ? -162 : -100 - inset;
}

void TopBarUI::PrepareEntry(bool isDaily) {
  GetNode().SetAnchoredY(RestingY());
  view.hearts.GetNode().SetActive(!isDaily);
  view.timeBox.GetNode().SetActive(isDaily);
  view.noAdsButton.SetActive(HasAds());
  view.category.SetActive(false);

  for (Node* node : {&view.levelText.GetNode(), &view.settingsButton.GetNode(), &view.noAdsButton}) {
    // A shift, not a fixed height: a button that left at 600 starts the next entry from 1200.
    node->SetAnchoredY(node->AnchoredPosition().y + kOutOfSightY);
  }
  view.levelText.SetAlpha(0);
  view.linkArea.SetHeight(0);
  view.timeBox.SetAlpha(0);
  view.timeText.SetAlpha(0);
  view.clockIcon.SetScale(0);
  view.hearts.PrepareEntry();
}

Task<> TopBarUI::Enter() {
  IsDaily() ? EnterTimeBox() : view.hearts.Enter();
  Node& caption = view.levelText.GetNode();
  Sequence()
      .Then(MoveY(caption, 50, 0.3s, Ease::InSine))
      .Then(MoveY(caption, 60, 0.15s, Ease::OutSine))
      .Then(MoveY(caption, 76, 0.08s, Ease::InSine))
      .With(Fade(view.levelText, 1, 0.08s));
  co_await Delay(0.12s);
  DropIn(view.settingsButton.GetNode());
  co_await Delay(0.1s);
  if (HasAds()) DropIn(view.noAdsButton);
  // The buttons and the caption finish in this pause, before the link area unfolds.
  co_await Delay(0.6s);

  // Awaited, so the category node appears once the area has swung to 200, back to 170 and settled
  // at 180.
  co_await Sequence()
      .Then(ResizeHeight(view.linkArea, 200, 0.3s, Ease::InSine))
      .Then(ResizeHeight(view.linkArea, 170, 0.1s, Ease::OutSine))
      .Then(ResizeHeight(view.linkArea, 180, 0.04s, Ease::OutSine));
  view.category.SetActive(true);
}

Task<> TopBarUI::Exit() {
  LiftOut(view.settingsButton.GetNode());
  MoveY(view.levelText.GetNode(), 0, 0.16s, Ease::InSine);
  Fade(view.levelText, 0, 0.12s);
  co_await Delay(0.1s);
  IsDaily() ? ExitTimeBox() : view.hearts.Exit();
  co_await Delay(0.1s);
  // Skipped once ads have been bought, so the button is not lifted out here a second time.
  if (HasAds()) ReverseAnimateNoAdsButton();

  // Hidden before the link area folds up, because it would otherwise stay in view without it.
  view.category.SetActive(false);
  Sequence()
      .Then(ResizeHeight(view.linkArea, 200, 0.08s, Ease::InSine))
      .Then(ResizeHeight(view.linkArea, 0, 0.24s, Ease::OutSine));
}

void TopBarUI::ReverseAnimateNoAdsButton() {
  LiftOut(view.noAdsButton);
}

void TopBarUI::EnterTimeBox() {
  Node& box = view.timeBox.GetNode();
  // Undoes the end of `ExitTimeBox`, which switches both nodes off.
  view.clockIcon.SetActive(true);
  view.timeText.GetNode().SetActive(true);
  // The box first grows 100 past its current width and then goes to its default one. After an exit
  // it starts from 0, so the first step ends at 100.
  Sequence()
      .Then(ResizeWidth(box, box.Width() + 100, 0.4s))
      .With(Fade(view.timeBox, 1, 0.4s))
      .Then(ResizeWidth(box, timeBoxDefaultWidth, 0.2s))
      .Then(Scale(view.clockIcon, 1, 0.2s, Ease::OutBack))
      .With(Fade(view.timeText, 1, 0.2s, Ease::OutSine))
      .Eased(Ease::OutSine);
}

void TopBarUI::ExitTimeBox() {
  Sequence()
      .Wait(0.15s)
      .Then(Scale(view.clockIcon, 0, 0.15s, Ease::InBack))
      .With(Fade(view.timeText, 0, 0.15s, Ease::Linear))
      .Then(Fade(view.timeBox, 0, 0.18s))
      .With(ResizeWidth(view.timeBox.GetNode(), 0, 0.18s))
      .Eased(Ease::OutSine)
      .OnComplete([this] {
        view.clockIcon.SetActive(false);
        view.timeText.GetNode().SetActive(false);
      });
}

void TopBarUI::SetLinkAreaFtueBG(bool isShown) {
  CanvasGroup& highlight = view.linkAreaFtueBG;
  // An older fade would switch the node to its own state when it completes, such as hiding a
  // highlight that was just asked for.
  KillTweens(highlight);
  // Needed for hiding too, as the fade out has to be seen. The node is switched off when that fade
  // completes.
  highlight.GetNode().SetActive(true);
  Fade(highlight, isShown ? 1 : 0, 0.2s, Ease::InSine)
      .From(isShown ? 0 : 1)
      .OnComplete([&highlight, isShown] { highlight.GetNode().SetActive(isShown); });
}

}  // namespace tandrel
