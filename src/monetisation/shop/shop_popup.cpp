/*
 * Shows and hides the full-screen shop, slides its rows in and plays the reward of a purchase.
 * Activating the node starts both the showing and the slide of the first page, while closing hides
 * the shop and returns it to that page. Showing takes a hold on the level and swaps in the shop's
 * own coin area, and hiding gives both back, so the two belong in pairs. The reward animation uses
 * neither page, and takes the canvas and the scene from the UI manager.
 */
#include "monetisation/shop/shop_popup.h"

#include <algorithm>
#include <utility>

#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/event_system_controller.h"
#include "foundation/sound_manager.h"
#include "monetisation/ads/ads_manager.h"
#include "ui/rewards/coin_area_controller.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

constexpr Seconds kRowStagger = 0.02s;
constexpr Seconds kSlideTime = 0.25s;

constexpr RisePath kLabelRise{{0, 0}, {0, 200}, {1.75f, 1.35f}, {1.4f, 1.6f}, 1.5f, true};
constexpr Seconds kCoinTime = 1500ms;
constexpr Seconds kBadgeTimeInLevel = 2250ms;
constexpr Seconds kBadgeTimeAtHome = 3000ms;
constexpr Seconds kBadgeHold = 1s;

// One after the other, the rows come in from the right, overshoot and settle.
void SlideIn(const Node& list) {
  const int width = Screen::Width();
  Seconds delay{0};
  for (const auto& place : list.Children()) {
    // Hidden places are passed over before the delay grows, so they leave no gap: the third
    // visible row starts after 0.04 s, wherever it stands in the list.
    if (!place->IsActive()) continue;
    Node& row = place->Child(0);
    // A slide from an earlier opening may still be running, and would pull the row along the same
    // axis as the new one.
    KillTweens(row);
    row.SetAnchoredX(static_cast<float>(width));
    // On a screen 1080 wide, a row starts at 1080, runs to -135 in the first quarter second and
    // settles at 0 in the second.
    const int eighth = width / 8;
    MakeSequence(row)
        .Then(MoveX(row, -static_cast<float>(eighth), kSlideTime, Ease::InSine))
        .Then(MoveX(row, 0, kSlideTime, Ease::OutSine))
        .Delayed(delay);
    delay += kRowStagger;
  }
}

}  // namespace

void ShopPopup::OnEnable() {
  Spawn(ShowPopup());
  SlideIn(view.firstPageList);
}

Task<> ShopPopup::ShowPopup() {
  hold.emplace();
  // Keeps the coin area that was in use, so that HidePopup can put it back. Until then the UI's
  // coin area is the shop's.
  coinAreaBeneath = std::exchange(Ui().coinArea, view.coinArea);
  canvasGroup.SetTakesTouches(true);
  Ui().SetActiveBannerHidePanel(true, false);
  canvasGroup.SetAlpha(1);
  PlaySound(SoundType::Whoosh);
  if (Ui().IsGameScene()) AdsManager::Instance()->HideBanner();
  co_return;
}

Task<> ShopPopup::HidePopup() {
  hold.reset();
  Ui().coinArea = coinAreaBeneath;
  canvasGroup.SetTakesTouches(false);
  Ui().SetActiveBannerHidePanel(false, false);
  canvasGroup.SetAlpha(0);
  PlaySound(SoundType::Whoosh);
  if (Ui().IsGameScene()) AdsManager::Instance()->ShowBanner();
  co_return;
}

void ShopPopup::OnClickCloseButton() {
  Spawn(HidePopup());
  GetNode().SetActive(false);
  // OnEnable slides in the first page's list, so the next opening must find that page active.
  view.shopFirstPage.SetActive(true);
  view.shopSecondPage.SetActive(false);
}

void ShopPopup::OnMoreOfferButtonClick() {
  view.descendingScrollRect.GetNode().SetActive(isSecondPageDescending);
  view.ascendingScrollRect.GetNode().SetActive(!isSecondPageDescending);
  view.shopFirstPage.SetActive(false);
  view.shopSecondPage.SetActive(true);

  // The same flag as above picks the list, so the one that slides in is the one just made active.
  ScrollView& list = isSecondPageDescending ? view.descendingScrollRect : view.ascendingScrollRect;
  list.SetNormalizedPosition(1);
  SlideIn(list.Content());
}

void ShopPopup::SetCoinText(int coinAmount) {
  view.coinArea.ShowCoins(coinAmount);
}

void ShopPopup::SetFirstPageRows(const std::vector<int>& rows) {
  for (int index = 0; index < view.firstPageList.ChildCount(); ++index) {
    // Only membership counts: rows keep the order of the list itself, and a repeated index or one
    // outside the list changes nothing.
    view.firstPageList.Child(index).SetActive(std::ranges::count(rows, index) > 0);
  }
}

Task<> ShopPopup::ClaimBundleAnimation(int addedCoin, int hintCount, int shuffleCount) {
  // A product without coins or boosters, such as no-ads alone, has nothing to play and must not
  // block input.
  if (addedCoin == 0 && hintCount == 0 && shuffleCount == 0) co_return;
  // Lives until the coroutine ends, so input is blocked through both waits: 3.75 s in a level, 4.5
  // s elsewhere.
  const InputBlock block;
  UIAnimationManager& animations = *UIAnimationManager::Instance();
  // In a level, the popup that led to the shop is still open.
  Node& canvas = Ui().PriorityCanvasRect();

  // The animations are spawned and not awaited. The delays below set the pace, and have to be
  // changed along with the animations' lengths.
  animations.Spawn(animations.StreamCoins(addedCoin, canvas));
  const RewardBadge label = view.floatingText(canvas);
  label.count.SetText("+" + std::to_string(addedCoin));
  UIAnimationManager::RiseAndFade(label.node, label.group, kLabelRise);
  co_await Delay(kCoinTime);

  const UIAnimationManager::Boosters boosters{.hints = hintCount, .shuffles = shuffleCount};
  if (Ui().IsGameScene()) {
    animations.Spawn(animations.RaiseBadges(boosters, canvas, true));
    co_await Delay(kBadgeTimeInLevel);
  } else {
    animations.Spawn(animations.FlyBadgesToPlayButton(boosters, kBadgeHold));
    co_await Delay(kBadgeTimeAtHome);
  }
}

}  // namespace tandrel
