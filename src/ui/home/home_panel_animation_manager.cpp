/*
 * Lays out the home panel and runs its entry animation. AdditionalSetup computes the resting
 * heights and puts the pieces in their hidden places; Start adjusts positions to the device and
 * plays the first entry, unless the player is at level 1, who goes straight into play. Later
 * entries come from SetHome, after ClearHome has hidden the panel again. Both go through
 * PlayEntry, whose coroutine brings the pieces in one after another while the bottom line grows
 * beside it. The resting heights must be known before an entry runs, because the cards and top
 * buttons move to them.
 */
#include "ui/home/home_panel_animation_manager.h"

#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/device_service.h"
#include "foundation/event_system_controller.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "liveops/daily_challenges/daily_challenges_controller.h"
#include "liveops/live_ops_manager.h"
#include "liveops/quests/daily_quests_ui.h"
#include "liveops/star_hunt/star_hunt_ops_ui.h"
#include "monetisation/shop/shop_manager.h"
#include "puzzle/level/game_manager.h"
#include "ui/bounce_in.h"
#include "ui/home/home_screen_controller.h"
#include "ui/home/menu_slider_controller.h"
#include "ui/rewards/coin_area_controller.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

// Where things wait, off the screen.
constexpr float kHiddenTabY = -400;
constexpr float kHiddenTopButtonY = 300;
constexpr float kHiddenNoAdsX = 1070;

constexpr float kActiveLineWidth = 240;
constexpr float kFromAbove = 1;
constexpr float kFromBelow = -1;

void Shift(Node& node, Vec2 offset) {
  node.SetAnchoredPosition(node.AnchoredPosition() + offset);
}

// Fades in while it swings past its resting height and back.
void SwingIn(CanvasGroup& group, float restY, float side) {
  // With a resting y of -200 and side 1, the node starts at -150, drops to -250, rises to -175 and
  // settles at -200; side -1 mirrors this.
  Node& node = group.GetNode();
  node.SetActive(true);
  KillTweens(node);
  node.SetScale(1);
  group.SetAlpha(0.2f);

  MakeSequence(node)
      .Then(Fade(group, 0.7f, 0.2s))
      .With(MoveY(node, restY - 50 * side, 0.2s, Ease::InSine).From(restY + 50 * side))
      .Then(Fade(group, 1, 0.1s))
      .With(MoveY(node, restY + 25 * side, 0.12s, Ease::OutSine))
      .Then(MoveY(node, restY, 0.1s, Ease::InSine));
}

void AnimateTabButton(const HomePanelAnimationManager::TabButton& tab) {
  // The button rises from the hidden y set by HideTabButtons, and the label, left at alpha 0
  // there, appears only after the button overshoots.
  MakeSequence(tab.button)
      .Then(MoveY(tab.button, 30, 0.5s, Ease::InSine))
      .Then(MoveY(tab.button, -8, 0.1s, Ease::OutSine))
      .With(Fade(tab.label, 0.4f, 0.1s))
      .Then(MoveY(tab.button, 5, 0.09s, Ease::OutSine))
      .With(Fade(tab.label, 1, 0.09s))
      .Then(MoveY(tab.button, 0, 0.08s, Ease::InSine))
      .Eased(Ease::OutSine);
}

}  // namespace

float TopButtonRestY(float topInset) {
  // Insets of 0, 30, 80 and 120 give -100, -140, -170 and -180: fixed steps below 100, then 60
  // more than the inset.
  if (topInset == 0) return -100;
  if (topInset < 50) return -140;
  return topInset < 100 ? -170 : -(topInset + 60);
}

void HomePanelAnimationManager::AdditionalSetup() {
  CalculateTopPositions();
  HideTabButtons();
  ReverseAnimateBottomLine();
  view.settingsButton.SetAnchoredY(kHiddenTopButtonY);
  view.coin.SetAnchoredY(kHiddenTopButtonY);
  view.noAdsButton.SetAnchoredX(kHiddenNoAdsX);
  view.noAdsButton.SetActive(!PersistenceManager::IsNoAdsPurchased.Get());

  for (CanvasGroup* group : {&view.dailyChallengesPanel, &view.starHuntPanel, &view.dailyQuests})
    group->SetAlpha(0);
  view.dailyChallengesPanel.GetNode().SetActive(false);
  view.playButton.SetActive(false);
}

void HomePanelAnimationManager::CalculateTopPositions() {
  topButtonEndPositionY = TopButtonRestY(Screen::Size().y - Screen::SafeArea().max.y);
  // The cards rest midway between the top buttons and the no-ads button: -100 and -300 would give
  // -200.
  cardsTargetPos = (topButtonEndPositionY + view.noAdsButton.AnchoredPosition().y) * 0.5f;
  // Start raises the no-ads button by 100 on these devices, which moves the midpoint by 50; a
  // change to one number needs the other.
  if (!DeviceService::IsLongDevice()) cardsTargetPos += 50;
}

void HomePanelAnimationManager::Start() {
  if (!DeviceService::IsLongDevice()) {
    Shift(view.playButton, {0, -150});
    Shift(view.dailyQuests.GetNode(), {0, 210});
    Shift(view.noAdsButton, {0, 100});
  }
  // The bar comes first, since the shadows are placed from its y: a safe area that starts at 34
  // puts the bar at 84 and the shadows at 219.
  view.navigationBar.SetAnchoredY(Screen::SafeArea().min.y + 50);
  for (const Ref<Node>& shadow : view.bottomShadows)
    shadow->SetAnchoredY(GetNavigationAnchoredPositionY() + 135);

  if (PersistenceManager::PlayerLevel.Get() == 1) {
    HomeScreenController::Instance()->HomePanelToGamePlay();
  } else {
    PlayEntry(true);
  }
}

void HomePanelAnimationManager::SetHome() {
  PlayEntry(false);
}

void HomePanelAnimationManager::ClearHome() {
  // The home coin area is going out of use; HomeScreenController::Init sets it again on the way
  // back.
  ReferenceHolder::UIManager->coinArea = nullptr;
  if (LiveOpsManager::IsPrimeTime()) StarHuntOpsUI::Instance()->ReverseAnimatePrimeTime();
  view.playButton.SetScale(1);
  view.playButton.SetActive(false);
  for (CanvasGroup* group : {&view.dailyChallengesPanel, &view.starHuntPanel, &view.dailyQuests}) {
    group->GetNode().SetActive(false);
  }
  HideTabButtons();
  view.settingsButton.SetActive(false);
  ReverseAnimateNoAdsButton();
}

void HomePanelAnimationManager::ClearDailyChallengesScreen() {
  ReverseAnimateBottomLine();
  DailyChallengesController::Instance()->ReverseAnimate();
}

void HomePanelAnimationManager::ReverseAnimateNoAdsButton() {
  view.noAdsButton.SetActive(false);
}

void HomePanelAnimationManager::HideTabButtons() {
  for (const TabButton& tab : {view.dailyChallengesButton, view.homeButton, view.leaderBoardButton}) {
    // A quick player leaves before the buttons have settled.
    KillTweens(tab.button);
    tab.button.SetAnchoredY(kHiddenTabY);
    tab.label.SetAlpha(0);
  }
}

void HomePanelAnimationManager::PlayEntry(bool fromLoader) {
  StartRoutine(AnimateNavigationBarButtons(fromLoader));
  AnimateBottomLine();
}

Task<> HomePanelAnimationManager::AnimateNavigationBarButtons(bool fromLoader) {
  // Lives as long as the coroutine, so input stays blocked through the waits at the end too.
  const InputBlock block;
  // AnimateNoAdsButton ends at the settings button's x, so a new entry first moves the button 600
  // back to the right.
  Shift(view.noAdsButton, {600, 0});
  view.coin.SetAnchoredY(kHiddenTopButtonY);
  view.settingsButton.SetAnchoredY(kHiddenTopButtonY);

  // After loading, the play button and both cards come together after 0.3 s; on a return they
  // follow one another, at about 0, 0.08 and 0.18 s.
  if (fromLoader) {
    co_await Delay(0.3s);
    AnimatePlayButton();
    AnimateCard(view.dailyChallengesPanel);
    AnimateCard(view.starHuntPanel);
    co_await Delay(0.1s);
    DailyQuestsUI::Instance()->InitCirclesForStart();
    AnimateDailyQuests();
  } else {
    AnimatePlayButton();
    co_await Delay(0.08s);
    AnimateCard(view.dailyChallengesPanel);
    co_await Delay(0.1s);
    AnimateCard(view.starHuntPanel);
    AnimateDailyQuests();
    // ShowDailyLevel left the calendar as the open panel, so after a daily level that is what the
    // player returns to.
    if (ReferenceHolder::GameManager->IsDailyLevel()) DailyChallengesController::Instance()->Animate();
  }
  AnimateTabButton(view.dailyChallengesButton);
  co_await Delay(0.06s);

  if (LiveOpsManager::IsPrimeTime()) {
    StarHuntOpsUI::Instance()->AnimatePrimeTime();
    co_await NextFrame();
  }
  AnimateTabButton(view.homeButton);
  co_await Delay(0.06s);

  AnimateTabButton(view.leaderBoardButton);
  AnimateNoAdsButton();
  view.settingsButton.SetActive(true);
  AnimateTopButton(view.settingsButton);
  AnimateTopButton(view.coin);
  // At its unlock level, the Star Hunt's introduction has the screen to itself.
  if (view.menuSliderController.GetActivePanel() != ActivePanel::Main || StarHuntOps::IsUnlockLevel())
    co_return;

  // The offer waits until the star and quest animations that follow a level have played out, so
  // that it does not cover them.
  co_await WaitUntil([] { return !LiveOpsManager::Instance()->IsSpendStarAnimPlaying(); });
  co_await WaitUntil([] { return !DailyQuestsUI::Instance()->IsProgressAnimationPlaying(); });
  ShopManager::Instance()->TryToShowWelcomeOfferPopup();
}

void HomePanelAnimationManager::AnimateBottomLine() {
  // Starts from zero width even if an earlier growth is unfinished; it also hides the background,
  // which is why that is activated after it.
  ReverseAnimateBottomLine();
  view.menuNavigatorBg.SetActive(true);
  MakeSequence(view.navigationBarLine)
      .Then(ResizeWidth(view.navigationBarLine, view.canvas.Width() - 2, 0.6s, Ease::OutCubic))
      .Then(ResizeWidth(view.navigationBarActiveLine, kActiveLineWidth, 0.2s, Ease::OutCubic));
}

void HomePanelAnimationManager::ReverseAnimateBottomLine() {
  KillTweens(view.navigationBarLine);
  view.navigationBarLine.SetWidth(0);
  view.navigationBarActiveLine.SetWidth(0);
  view.menuNavigatorBg.SetActive(false);
}

void HomePanelAnimationManager::AnimatePlayButton() {
  BounceIn(view.playButton, &view.levelName);
}

void HomePanelAnimationManager::AnimateCard(CanvasGroup& card) {
  SwingIn(card, cardsTargetPos, kFromAbove);
}

void HomePanelAnimationManager::AnimateDailyQuests() {
  DailyQuestsUI::Instance()->InitCircles();
  SwingIn(view.dailyQuests, view.dailyQuests.GetNode().AnchoredPosition().y, kFromBelow);
}

void HomePanelAnimationManager::AnimateTopButton(Node& button) {
  // From 300 with a resting y of -100, the button goes to -120, -80 and then -100.
  Sequence()
      .Then(MoveY(button, topButtonEndPositionY - 20, 0.3s, Ease::InSine))
      .Then(MoveY(button, topButtonEndPositionY + 20, 0.1s, Ease::InSine))
      .Then(MoveY(button, topButtonEndPositionY, 0.1s, Ease::InSine));
}

void HomePanelAnimationManager::AnimateNoAdsButton() {
  if (PersistenceManager::IsNoAdsPurchased.Get()) return;
  Node& button = view.noAdsButton;
  const float restX = view.settingsButton.AnchoredPosition().x;
  button.SetActive(true);
  Sequence()
      .Then(MoveX(button, restX - 30, 0.2s, Ease::InSine))
      .Then(MoveX(button, restX + 10, 0.1s, Ease::OutSine))
      .Then(MoveX(button, restX - 7, 0.09s, Ease::OutSine))
      .Then(MoveX(button, restX, 0.08s, Ease::InSine));
}

}  // namespace tandrel
