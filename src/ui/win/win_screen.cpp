/*
 * Runs the screen after a won level: it grants a due gift, plays title, effects and buttons in
 * timed steps, fills the progress bar and opens the gift box. `OnEnable` works out `gift` and
 * starts `ShowScreen`, whose steps rely on it. `ExpectWin` stores the won level and
 * `PreCalculations` clears it; if the screen does not come up in between, `GiveMissedGift` finds
 * the level still stored and pays the gift out.
 */
#include "ui/win/win_screen.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/saturating.h"
#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/device_service.h"
#include "foundation/effects/text_with_animation_curve_controller.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "liveops/live_ops_manager.h"
#include "monetisation/ads/ads_manager.h"
#include "puzzle/content/data_loader.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/level/level_manager.h"
#include "services/analytics/menu_events.h"
#include "services/firebase_manager.h"
#include "ui/bounce_in.h"
#include "ui/home/home_screen_controller.h"
#include "ui/win/gift_box_animator.h"
#include "ui/win/gift_ui_element.h"

namespace tandrel {
namespace {

// A won level for which this screen has not come up yet, or 0.
constexpr StoredInt kUnshownWinLevel{"UnshownWinLevel"};

// Used for the button's label as well as for the stars stored after the ad, so the two change
// together.
constexpr int kRewardedStarFactor = 3;
// Below this the fill is too short to be drawn with round ends.
constexpr float kShortestFill = 0.04f;

// The current level is taken to have moved on already: with 12 as the current id, the won level is
// 11.
int CompletedLevel() {
  return ReferenceHolder::LevelManager->GetCurrentLevelId() - 1;
}

Delay RandomDelay(float min, float max) {
  return Delay(Seconds(Random::Shared().Range(min, max)));
}

void GiveGift(const RewardProgress& row, int completedLevel, const LevelData& level) {
  if (row.reward == "shuffle") PersistenceManager::BoosterShuffleCount.Add(row.count);
  if (row.reward == "hint") PersistenceManager::BoosterHintCount.Add(row.count);
  FirebaseManager::SendEvent(
      ProgressGiftClaimedAnalyticsEvent{completedLevel, level.properties.levelName, RewardContent(row)});
}

}  // namespace

void WinScreen::ExpectWin(int completedLevel) {
  kUnshownWinLevel.Set(completedLevel);
}

void WinScreen::GiveMissedGift() {
  const int level = kUnshownWinLevel.Get();
  if (level <= 0) return;
  // Cleared before the gift is granted, so a second call cannot pay it again.
  kUnshownWinLevel.Set(0);
  const auto missed = FindGiftProgress(DataLoader::ReadRewardsJson(), level);
  // A gift is due just on the last level of its stretch: a row with level id 10 and target 5 pays
  // at level 15, where 15 - 10 = 5, and not at 14.
  if (missed && missed->IsGiftDue()) {
    GiveGift(missed->row, level, DataLoader::LoadLevelData(level));
  }
}

void WinScreen::OnEnable() {
  AdsManager::StarRewardedWatched.Subscribe(*this, &WinScreen::OnStarHuntRewardedWatched);
  isStarHuntEventLive = LiveOpsManager::IsStarHuntLive();
  // The table is needed here, possibly before `Start` has loaded it.
  if (rewardsList.empty()) rewardsList = DataLoader::ReadRewardsJson();
  gift = FindGiftProgress(rewardsList, CompletedLevel());
  // `gift` and the event flag must be set by now, because the routine reads both.
  StartRoutine(ShowScreen());
}

void WinScreen::Start() {
  rewardsList = DataLoader::ReadRewardsJson();
  if (!DeviceService::IsLongDevice()) return;
  for (Node* button : {&view.getStarButton, &view.rewardedGetStarButton}) {
    button->SetAnchoredY(button->AnchoredPosition().y + 20);
  }
}

void WinScreen::OnDisable() {
  AdsManager::StarRewardedWatched.Unsubscribe(*this);
  // Switched off here so that switching them on in `PlayEffects` starts them anew at the next
  // showing.
  for (const Ref<Node>& effect : view.fxList) {
    if (effect) effect->SetActive(false);
  }
}

Task<> WinScreen::ShowScreen() {
  HideControls();
  // Grants the gift before the first delay, so leaving the screen in the middle of the show does
  // not lose it.
  PreCalculations();
  EnterTitle();
  co_await Delay(0.4s);
  co_await PlayEffects();

  BounceIn(FirstButton(), nullptr, BounceStart::fromItself);
  co_await Delay(0.25s);
  BounceIn(isStarHuntEventLive ? view.getStarButton : view.homeButton, &view.homeText,
           BounceStart::fromItself);
  co_await Delay(0.15s);

  if (!gift) co_return;
  FillBar();
  co_await Delay(0.4s);
  // The bar takes 0.3 s to fill, so it is full by the time the box opens.
  if (gift->IsGiftDue()) view.giftBox.Open();
}

Task<> WinScreen::HideScreen() {
  // Stopped first, or `ShowScreen` could go on to bring in the controls hidden below.
  StopAllRoutines();
  HideControls();
  KillTweens(view.progressBox);
  // The box scales in from 0, and a killed tween may leave it anywhere on the way.
  view.progressBox.SetScale(1);
  co_await NextFrame();
}

void WinScreen::OnHomeButtonClicked() {
  const int stars = StarHuntOps::CurrentStarCount.Get();
  if (stars > 0) FirebaseManager::SendEvent(StarCollectedAnalyticsEvent{stars, 1});
  HomeScreenController::Instance()->SuccessPanelToHome();
}

void WinScreen::OnContinueButtonClicked() {
  HomeScreenController::Instance()->SuccessPanelToHome();
}

void WinScreen::OnStarRewardedButtonClicked() {
  AdsManager::Instance()->RequestRewarded(RewardedTrigger::starHunt);
}

void WinScreen::OnStarHuntRewardedWatched() {
  // With 7 stars, 21 are stored and the same 21 are reported. The product is capped instead of
  // overflowing.
  const int stars = SaturatingMul(kRewardedStarFactor, StarHuntOps::CurrentStarCount.Get());
  StarHuntOps::CurrentStarCount.Set(stars);
  FirebaseManager::SendEvent(StarCollectedAnalyticsEvent{stars, kRewardedStarFactor});
  HomeScreenController::Instance()->SuccessPanelToHome();
}

// Shows the gift without granting it; `GiveGift` has already added it to the stored count. `gift`
// must hold a value, as it does when `ShowScreen` opens the box.
void WinScreen::GiveGiftAnimation() {
  GiftUIElement& badge = view.giftPrefab(view.giftHolder);
  const RewardProgress& row = gift->row;
  if (row.reward == "shuffle") badge.SetGift(row.count, view.shuffleGiftIcon);
  if (row.reward == "hint") badge.SetGift(row.count, view.hintGiftIcon);
  badge.SpawnAnimation();
}

void WinScreen::PreCalculations() {
  // From here on the gift is this method's to grant, and `GiveMissedGift` will find nothing to
  // pay.
  kUnshownWinLevel.Set(0);
  if (gift) {
    // On the first level of a stretch the bar starts at 0 and its fill is hidden; `FillBar` brings
    // it back. On the second of 5 it starts at 0.2 and is visible at once.
    view.progressBar.FillNode().SetActive(gift->StartValue() > 0.05f);
    view.progressBar.SetValue(gift->StartValue());
    if (gift->IsGiftDue())
      GiveGift(gift->row, CompletedLevel(), ReferenceHolder::LevelManager->GetCurrentLevelData());
    view.countText.SetText(fmt::format("{} of {}", gift->levelsDone, gift->row.target));
  }
  if (isStarHuntEventLive) {
    const int stars = ReferenceHolder::GameManager->CurrentStarCount();
    view.rewardedGetStarText.SetText(fmt::format("Get +{}", kRewardedStarFactor * stars));
    view.getStarButtonText.SetText(fmt::format("Get +{}", stars));
  }
}

void WinScreen::EnterTitle() {
  // The letters start moving at 0.25 s, 0.1 s before the title has reached full size.
  Sequence()
      .Then(Scale(view.completedText.GetNode(), 1, 0.35s, Ease::OutBack).From(0))
      .At(0.25s, Sequence().Call([this] { view.completedText.AnimateTexts(); }));
}

Task<> WinScreen::PlayEffects() {
  // `fxList` needs at least five entries. The random waits add up to between 1.0 and 2.05 s, and
  // the buttons come in after them.
  view.fxList[0]->SetActive(true);
  co_await RandomDelay(0.2f, 0.5f);

  view.fxList[3]->SetActive(true);
  view.progressBox.SetActive(gift.has_value());
  Scale(view.progressBox, 1, 0.35s, Ease::OutBack).From(0);
  co_await RandomDelay(0.2f, 0.5f);

  view.fxList[1]->SetActive(true);
  if (gift) view.giftBox.Enter();
  co_await RandomDelay(0.35f, 0.55f);

  view.fxList[2]->SetActive(true);
  co_await RandomDelay(0.25f, 0.5f);

  view.fxList[4]->SetActive(true);
  // Runs as a routine of its own, so the buttons do not wait the 2 to 2.8 s that it takes.
  StartRoutine(Sparkle());
}

Task<> WinScreen::Sparkle() {
  for (const int index : {3, 4, 3, 4}) {
    co_await RandomDelay(0.5f, 0.7f);
    Node& effect = *view.fxList[index];
    effect.SetAnchoredPosition({Random::Shared().Range(-450, 450), Random::Shared().Range(-1100, -100)});
    // Off and on again restarts the effect at its new place.
    effect.SetActive(false);
    effect.SetActive(true);
  }
}

Node& WinScreen::FirstButton() const {
  // On the star hunt's unlock level the continue button takes first place until the info popup has
  // been seen, whether or not the event is live.
  if (StarHuntOps::IsUnlockLevel() && !PersistenceManager::StarHuntInfoPopupSeen.Get())
    return view.continueButton;
  return isStarHuntEventLive ? view.rewardedGetStarButton : view.nextLevelButton;
}

void WinScreen::FillBar() {
  Slider& bar = view.progressBar;
  // The fill node appears during the slide, once there is enough to draw. One level of 30 ends at
  // 0.033, so that bar still looks empty.
  Slide(bar, gift->EndValue(), 0.3s, Ease::InSine).OnUpdate([&bar] {
    if (bar.Value() >= kShortestFill) bar.FillNode().SetActive(true);
  });
}

void WinScreen::HideControls() {
  for (Node* control : {&view.nextLevelButton, &view.continueButton, &view.rewardedGetStarButton,
                        &view.homeButton, &view.getStarButton, &view.progressBox}) {
    control->SetActive(false);
  }
  view.giftBox.Reset();
}

}  // namespace tandrel
