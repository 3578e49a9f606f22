/*
 * Sells packs of hints or shuffles for coins. Two constant offers tie a booster to its stored
 * count and its three packs, and the two popup classes differ only in the offer they pass on. A
 * purchase takes the coins, raises the stored count, hands the new total to the booster controller
 * and closes the popup, which sets the level back to play.
 */
#include "ui/popups/booster_purchase_popup.h"

#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "puzzle/boosters/booster_controller.h"
#include "puzzle/level/game_manager.h"
#include "services/analytics/level_events.h"
#include "services/firebase_manager.h"

namespace tandrel {
namespace {

constexpr BoosterOffer kHintOffer{
    BoosterType::hint, PersistenceManager::BoosterHintCount, {{{3, 1900}, {10, 5500}, {20, 8000}}}};
constexpr BoosterOffer kShuffleOffer{
    BoosterType::shuffle, PersistenceManager::BoosterShuffleCount, {{{3, 900}, {10, 2700}, {20, 4500}}}};

}  // namespace

HintPurchasedPopup::HintPurchasedPopup(BasePopup::View base, CoinAreaController& coinAreaController)
    : BoosterPurchasePopup(base, coinAreaController, kHintOffer) {}

ShufflePurchasedPopup::ShufflePurchasedPopup(BasePopup::View base, CoinAreaController& coinAreaController)
    : BoosterPurchasePopup(base, coinAreaController, kShuffleOffer) {}

Task<> BoosterPurchasePopup::HidePopup() {
  HideCoinArea();
  ReferenceHolder::GameManager->gameState = GameState::Play;
  return HideBandPopup();
}

OpenShopButtonTrigger BoosterPurchasePopup::ShopTrigger() const {
  return offer.type == BoosterType::hint ? OpenShopButtonTrigger::booster_hint_button
                                         : OpenShopButtonTrigger::booster_shuffle_button;
}

void BoosterPurchasePopup::Purchase(BoosterPack pack) {
  // With too few coins TrySpend has already opened the shop; no booster is granted and this popup
  // is not hidden.
  if (!TrySpend(pack.price)) {
    FirebaseManager::SendEvent(BoosterShopOpenAnalyticsEvent{offer.type});
    return;
  }
  GameManager& game = *ReferenceHolder::GameManager;
  offer.storedCount.Add(pack.amount);
  // Read back after the addition, because the controller is given the total and not the pack: 0
  // stored and the pack for 1900 give 3.
  game.Boosters().SetBoosterCount(offer.type, offer.storedCount.Get());
  StartRoutine(HidePopup());
  FirebaseManager::SendEvent(
      CoinSpendAnalyticsEvent{game.EventLevelNo(), std::string(NameOf(offer.type)), pack.price, pack.amount});
}

}  // namespace tandrel
