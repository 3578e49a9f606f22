#pragma once

#include <optional>
#include <string>

#include "puzzle/level/level_hold.h"
#include "ui/base_popup.h"

namespace tandrel {

class Text;

// Covers the screen from the request for a purchase until the store's answer. It dims the screen by itself,
// since the shared overlay may belong to a popup beneath it.
class LoadingPopup : public BasePopup {
 public:
  using BasePopup::BasePopup;

  Task<> ShowPopup() override;
  Task<> HidePopup() override;

 private:
  std::optional<LevelHold> hold;
};

// A sheet that tells how a purchase went. The store may answer at any moment of a level, so the level is held
// and not stopped: it goes on afterwards exactly if it would have without the sheet.
class PurchaseResultPopup : public BasePopup {
 public:
  using BasePopup::BasePopup;

  Task<> HidePopup() override;

 private:
  void StopLevel() override { hold.emplace(); }

  std::optional<LevelHold> hold;
};

// Offers another try after the no-ads purchase has failed.
class InAppCanceledPopup : public PurchaseResultPopup {
 public:
  InAppCanceledPopup(BasePopup::View base, Text& removeAdsButtonText)
      : PurchaseResultPopup(base), removeAdsButtonText(removeAdsButtonText) {}

  void SetRemoveAdsButtonText(std::string text);
  void OnClickNoAdsButton() { StartRoutine(OnClickNoAdsButtonCoroutine()); }

 private:
  Task<> OnClickNoAdsButtonCoroutine();

  Text& removeAdsButtonText;
};

// Thanks the player for the no-ads purchase, and takes the retry sheet along when it goes.
class InAppSuccesfulPopup : public PurchaseResultPopup {
 public:
  using PurchaseResultPopup::PurchaseResultPopup;

  void OnClickCloseButton() override;
};

// Offers one product at home.
class WelcomeOfferPopup : public BasePopup {
 public:
  WelcomeOfferPopup(BasePopup::View base, Text& priceText, std::string productId)
      : BasePopup(base), priceText(priceText), productId(std::move(productId)) {}

  Task<> ShowCenterPopup() override;
  void OnClickCloseButton() override { StartRoutine(HideCenterPopup()); }
  void OnButtonBuyClick();

 private:
  Text& priceText;
  std::string productId;
};

}  // namespace tandrel
