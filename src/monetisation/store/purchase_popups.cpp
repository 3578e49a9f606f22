/*
 * Runs the popups around a purchase: the loading cover, the two results and the welcome offer.
 * Their buttons hand the request to InAppManager, which hides the loading popup again when the
 * store has answered or the request can't be made.
 */
#include "monetisation/store/purchase_popups.h"

#include "engine/core/date_time.h"
#include "engine/ui/text.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "monetisation/store/in_app_manager.h"
#include "ui/ui_manager.h"

namespace tandrel {

Task<> LoadingPopup::ShowPopup() {
  hold.emplace();
  GetNode().SetActive(true);
  canvasGroup.SetAlpha(1);
  canvasGroup.SetTakesTouches(true);
  co_await NextFrame();
}

Task<> LoadingPopup::HidePopup() {
  hold.reset();
  GetNode().SetActive(false);
  canvasGroup.SetAlpha(0);
  canvasGroup.SetTakesTouches(false);
  co_await NextFrame();
}

Task<> PurchaseResultPopup::HidePopup() {
  // A popup that takes no touches is already hidden, so hiding it again does nothing. PresentGrant
  // relies on that when it hides the canceled popup without asking whether it is open.
  if (!canvasGroup.blocksRaycasts) co_return;
  hold.reset();
  co_await BasePopup::HidePopup();
}

void InAppCanceledPopup::SetRemoveAdsButtonText(std::string text) {
  removeAdsButtonText.SetText(std::move(text));
}

Task<> InAppCanceledPopup::OnClickNoAdsButtonCoroutine() {
  // The loading popup goes up before this one closes, so the screen stays covered until the
  // request is made.
  co_await ReferenceHolder::UIManager->ShowPopup<LoadingPopup>();
  co_await HidePopup();
  InAppManager::Instance()->OnNoAdsButtonClicked();
}

void InAppSuccesfulPopup::OnClickCloseButton() {
  PurchaseResultPopup::OnClickCloseButton();
  Ui().Spawn(Ui().HidePopup<InAppCanceledPopup>());
}

Task<> WelcomeOfferPopup::ShowCenterPopup() {
  priceText.SetText(InAppManager::Instance()->GetPrice(productId));
  // Stored on showing, not on closing, so ShopManager counts the free time from here even if the
  // game is quit with the popup open.
  PersistenceManager::LastWelcomeOfferPopupShownDate.Set(DateTime::Now().ToString());
  return BasePopup::ShowCenterPopup();
}

void WelcomeOfferPopup::OnButtonBuyClick() {
  InAppManager::Instance()->BuyInAppProduct(productId, "popup");
  // Closing doesn't stop the purchase, which runs as a task of InAppManager with its own copy of
  // the id.
  OnClickCloseButton();
}

}  // namespace tandrel
