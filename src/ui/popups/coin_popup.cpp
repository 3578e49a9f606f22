/*
 * Gives a popup its coin counter and takes payment from the stored coins. Showing registers the
 * counter with the UI manager and HideCoinArea withdraws it, so each way out of a subclass has to
 * call that.
 */
#include "ui/popups/coin_popup.h"

#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "monetisation/shop/shop_manager.h"
#include "puzzle/level/game_manager.h"
#include "ui/rewards/coin_area_controller.h"
#include "ui/ui_manager.h"

namespace tandrel {

Task<> CoinPopup::ShowBandPopup() {
  ReferenceHolder::UIManager->coinArea = coinAreaController;
  coinAreaController.GetNode().SetActive(true);
  return BasePopup::ShowBandPopup();
}

void CoinPopup::OpenShop() {
  ReferenceHolder::GameManager->gameState = GameState::Break;
  ShopManager& shop = *ShopManager::Instance();
  shop.trigger = ShopTrigger();
  shop.OpenShop();
}

bool CoinPopup::TrySpend(int price) {
  // A balance equal to the price is enough: 900 coins pay for 900 and leave 0.
  if (PersistenceManager::Coin.Get() < price) {
    OpenShop();
    return false;
  }
  PersistenceManager::Coin.Add(-price);
  return true;
}

void CoinPopup::HideCoinArea() {
  coinAreaController.GetNode().SetActive(false);
  ReferenceHolder::UIManager->coinArea = nullptr;
}

}  // namespace tandrel
