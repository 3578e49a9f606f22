#include "ui/ui_manager.h"

#include "engine/core/screen.h"
#include "engine/effects/toast.h"
#include "foundation/reference_holder.h"
#include "ui/level/game_play_screen.h"

namespace tandrel {

UIManager::UIManager(View view) : view(std::move(view)) {
  ReferenceHolder::UIManager = *this;
}

void UIManager::Awake() {
  screens = view.screenRoot.GetAll<BaseScreen>();
  popups = view.popupRoot.GetAll<BasePopup>();
  view.bannerBackground.SetHeight(static_cast<float>(Screen::Height() / 2));
}

bool UIManager::IsGameScene() const {
  const auto* screen = GetScreen<GamePlayScreen>();
  return screen && screen->GetNode().IsActive();
}

Task<> UIManager::HideAll() {
  for (BaseScreen* screen : screens) {
    if (screen->isActive) co_await screen->HideScreen();
  }
}

Task<> UIManager::Run(BaseScreen* screen, Task<> (BaseScreen::*operation)()) {
  if (screen) co_await (screen->*operation)();
}

Task<> UIManager::Run(BasePopup* popup, Task<> (BasePopup::*operation)()) {
  if (popup) co_await (popup->*operation)();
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

}  // namespace tandrel
