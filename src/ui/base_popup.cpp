/*
 * Moves and fades a popup in its three presentations. Each show calls BlockTouches, which ends
 * leftover tweens, before it starts its own, since the reverse order would kill them. The centre
 * and band shows also fade in an overlay that belongs to UIManager and so is shared between
 * popups. popupHeight carries the panel's geometry from Start, SetSheetHeight or DropIn to the
 * later show or hide.
 */
#include "ui/base_popup.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "foundation/reference_holder.h"
#include "foundation/sound_manager.h"
#include "puzzle/level/game_manager.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

constexpr Seconds kFadeTime = 0.3s;
constexpr float kBannerOverlap = 10;

CanvasGroup& Overlay() {
  return ReferenceHolder::UIManager->BannerHidePanel();
}

void PlayWhoosh() {
  PlaySound(SoundType::Whoosh);
}

// The y at which a centred panel of that height is just out of sight.
float AboveScreen(float height) {
  // Half the panel plus half the screen: a height of 600 on a 1920 screen gives 300 + 960 = 1260.
  return height * 0.5f + std::floor(Screen::Size().y / 2);
}

}  // namespace

void BasePopup::Start() {
  // The y set in the scene is where the sheet rests; ShowPopup starts it from 0.
  popupHeight = popup.AnchoredPosition().y;
}

Task<> BasePopup::ShowPopup() {
  // A game in the Break state keeps that state.
  if (ReferenceHolder::GameManager->gameState != GameState::Break) StopLevel();
  BlockTouches();
  popup.SetAnchoredY(0);

  const Node& banner = ReferenceHolder::UIManager->BannerBackground();
  // A banner at y 150 raises the sheet by 140, which leaves the overlap of 10.
  const float lift = banner.IsActive() ? banner.AnchoredPosition().y - kBannerOverlap : 0;
  PlayWhoosh();
  MoveY(popup, popupHeight + lift, 0.35s, Ease::OutBack);
  co_await Fade(canvasGroup, 1, kFadeTime);
}

void BasePopup::SetSheetHeight(float height) {
  popupHeight = height;
  popup.SetHeight(height);
}

Task<> BasePopup::ShowCenterPopup() {
  StopLevel();
  BlockTouches();
  PopIn();
  co_await FadeInOverOverlay();
}

Task<> BasePopup::ShowBandPopup() {
  StopLevel();
  BlockTouches();
  DropIn();
  co_await FadeInOverOverlay();
}

Task<> BasePopup::HidePopup() {
  ReleaseTouches();
  Overlay().SetAlpha(0);
  PlayWhoosh();
  // The steps last 0.1 + 0.2 + 0.2 s, which the delay below must match; the panel ends at 0, where
  // ShowPopup starts it.
  Sequence()
      .Then(MoveY(popup, popup.AnchoredPosition().y + 100, 0.1s, Ease::OutSine))
      .Then(MoveY(popup, 0, 0.2s, Ease::InSine))
      .Then(Fade(canvasGroup, 0, 0.2s));
  co_await Delay(0.5s);
}

Task<> BasePopup::HideBandPopup() {
  ReleaseTouches();
  PlayWhoosh();
  DropOut().Then(Fade(canvasGroup, 0, kFadeTime)).With(Fade(Overlay(), 0, kFadeTime));
  co_return;
}

Task<> BasePopup::HideCenterPopup() {
  ReleaseTouches();
  PopOut();
  co_return;
}

void BasePopup::OnClickCloseButton() {
  StartRoutine(HidePopup());
}

void BasePopup::StopLevel() {
  ReferenceHolder::GameManager->gameState = GameState::Stop;
}

void BasePopup::BlockTouches() {
  // What is left of a hide would fade the popup out again, and leave it blocking the screen unseen.
  KillTweens(popup);
  KillTweens(canvasGroup);
  canvasGroup.SetTakesTouches(true);
  ReferenceHolder::UIManager->SetActiveBannerHidePanel(true, false);
}

void BasePopup::ReleaseTouches() {
  canvasGroup.SetTakesTouches(false);
  ReferenceHolder::UIManager->SetActiveBannerHidePanel(false, false);
}

Tween BasePopup::PopIn() {
  popup.SetAnchoredPosition({0, -200});
  // The scale starts from 0.8 because ShrinkAway leaves the panel at 0.25.
  return Sequence()
      .Then(MoveY(popup, 25, 0.2s, Ease::OutSine))
      .With(Scale(popup, 1, 0.2s, Ease::OutSine).From(0.8f))
      .Call(PlayWhoosh)
      .Then(MoveY(popup, 0, 0.2s, Ease::InOutBack));
}

Tween BasePopup::PopOut() {
  return ShrinkAway().With(Fade(Overlay(), 0, kFadeTime));
}

Tween BasePopup::ShrinkAway() {
  return Sequence()
      .Then(MoveY(popup, popup.AnchoredPosition().y + 25, 0.15s, Ease::OutSine))
      .With(Scale(popup, 1.05f, 0.2s, Ease::InSine))
      .Then(Scale(popup, 0.25f, 0.15s, Ease::OutSine))
      .With(MoveY(popup, -200, 0.15s, Ease::InSine))
      .With(Fade(canvasGroup, 0, kFadeTime));
}

// Drops from above the screen, overshoots and settles.
void BasePopup::DropIn() {
  // DropOut needs this height to send the panel as far below the screen as it starts above.
  popupHeight = popup.Height();
  popup.SetAnchoredPosition({0, AboveScreen(popupHeight)});

  Sequence()
      .Then(MoveY(popup, -100, 0.3s, Ease::OutSine))
      .Call(PlayWhoosh)
      .Then(MoveY(popup, 10, 0.2s, Ease::OutSine))
      .Then(MoveY(popup, 0, 0.2s, Ease::InOutBack));
}

Tween BasePopup::DropOut() {
  // The rest of the drop would pull a panel that is closed early back onto the screen.
  KillTweens(popup);
  return Sequence()
      .Then(MoveY(popup, 200, 0.15s, Ease::OutSine))
      .Then(MoveY(popup, -AboveScreen(popupHeight), 0.2s, Ease::InSine));
}

Task<> BasePopup::FadeInOverOverlay() {
  // A hide that returned at once may still be fading the overlay out.
  KillTweens(Overlay());
  Fade(Overlay(), 1, kFadeTime);
  co_await NextFrame();
  co_await Fade(canvasGroup, 1, kFadeTime);
}

}  // namespace tandrel
