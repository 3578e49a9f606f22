/*
 * Collects the screens and popups below two root nodes on waking, and serves lookups, show and
 * hide calls from those lists. It also spawns floating texts and lends out a temporary coin
 * counter, which `CreateCoinArea` drops in and `HideCoinArea` lifts out and destroys. The instance
 * registers itself in `ReferenceHolder`, where `Ui` finds it.
 */
#include "ui/ui_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/effects/toast.h"
#include "engine/tween/tweens.h"
#include "foundation/reference_holder.h"
#include "monetisation/shop/shop_popup.h"
#include "ui/level/game_play_screen.h"
#include "ui/rewards/coin_area_controller.h"

namespace tandrel {
namespace {

constexpr float kCoinAreaDrop = 500;
constexpr Seconds kCoinAreaDropTime = 0.5s;

}  // namespace

UIManager::UIManager(View view) : view(std::move(view)) {
  // Registered before `Awake` has filled the lists; until then lookups find nothing and
  // `IsGameScene` is false.
  ReferenceHolder::UIManager = *this;
}

void UIManager::Awake() {
  screens = view.screenRoot.GetAll<BaseScreen>();
  popups = view.popupRoot.GetAll<BasePopup>();
  view.bannerBackground.SetHeight(std::floor(Screen::Size().y / 2));
}

bool UIManager::IsGameScene() const {
  const auto* screen = GetScreen<GamePlayScreen>();
  return screen && screen->GetNode().IsActive();
}

int UIManager::CountOpenPopups() const {
  const auto isOpen = [](const BasePopup* popup) {
    return popup->IsLive() && popup->GetCanvasGroup().blocksRaycasts;
  };
  return static_cast<int>(std::count_if(popups.begin(), popups.end(), isOpen));
}

Task<> UIManager::HideAll() {
  for (BaseScreen* screen : screens) {
    // The flag is read when the loop gets here, after the earlier screens have finished hiding.
    if (screen->isActive) co_await screen->HideScreen();
  }
}

Task<> UIManager::Run(BaseScreen* screen, Task<> (BaseScreen::*operation)()) {
  if (screen) co_await (screen->*operation)();
}

Task<> UIManager::Run(BasePopup* popup, Task<> (BasePopup::*operation)()) {
  if (popup) co_await (popup->*operation)();
}

void UIManager::OpenShopPopup() {
  for (BasePopup* popup : popups) {
    // An exact type match: a class derived from `ShopPopup` is not activated.
    if (typeid(*popup) == typeid(ShopPopup)) popup->GetNode().SetActive(true);
  }
}

void UIManager::SetActiveBannerHidePanel(bool active, bool setAlpha) {
  if (setAlpha) view.bannerHidePanel.SetAlpha(active ? 1 : 0);
  view.bannerHidePanel.blocksRaycasts = active;
}

void UIManager::SpawnFloatingText(Vec2 position, std::string text, float fontSize) {
  Toast& toast = view.floatingText(view.priorityCanvasRect);
  toast.SetFontSize(fontSize);
  toast.GetNode().SetLocalPosition(position);
  toast.SetText(std::move(text));
}

void UIManager::SpawnCoinFloatingText(Vec2 position, int addedCoin) {
  Toast& toast = view.coinFloatingText(view.priorityCanvasRect);
  toast.GetNode().SetLocalPosition(position);
  toast.SetText("+" + std::to_string(addedCoin));
}

CoinAreaController& UIManager::CreateCoinArea() {
  const Node& target = view.coinTargetArea;
  // A counter that is already there is reused and not recorded in `movingCoinArea`, so
  // `HideCoinArea` leaves it in place.
  if (!coinArea) coinArea = movingCoinArea = view.coinAreaPrefab(*target.Parent());

  Node& counter = coinArea->GetNode();
  CompleteTweens(counter);
  Placement placement = target.GetPlacement();
  // Starts 500 above the resting place; the relative move below takes that off again, which leaves
  // the counter 75 to the right of the target.
  placement.position += Vec2{75, kCoinAreaDrop};
  placement.sizeDelta = counter.Size();
  counter.SetPlacement(placement);
  MoveY(counter, -kCoinAreaDrop, kCoinAreaDropTime, Ease::OutBack).Relative();
  return *coinArea;
}

Task<> UIManager::HideCoinArea() {
  const Ref<CoinAreaController> counter = movingCoinArea;
  if (!counter) co_return;
  // The move below is relative, so the drop has to be finished first. Cut off at 200 above its
  // rest, the counter would end at 700 instead of 500.
  CompleteTweens(counter->GetNode());
  co_await MoveY(counter->GetNode(), kCoinAreaDrop, kCoinAreaDropTime, Ease::InBack).Relative();
  // This also empties `coinArea`, unless a popup has put its own counter there meanwhile.
  if (counter) counter->GetNode().Destroy();
}

UIManager& Ui() {
  return *ReferenceHolder::UIManager;
}

}  // namespace tandrel
