#pragma once

#include "ui/popups/revive_popup.h"

namespace tandrel {

class Text;

// Sells the hearts back. If stars were found in the level, its first close only warns that they will be lost.
class OutOfLivesPopup : public RevivePopup {
 public:
  static constexpr int kHeartsForCoins = 3;

  struct View {
    CoinAreaController& coinAreaController;
    CanvasGroup& description;
    CanvasGroup& icon;
    // The warning, which takes the place of those two.
    Node& warningDescription;
    Node& warningIcon;
    Text& collectedStarCountText;
  };

  OutOfLivesPopup(BasePopup::View base, View view) : RevivePopup(base, view.coinAreaController), view(view) {}

  Task<> ShowBandPopup() override;
  Task<> HideBandPopup() override;
  // After hearts were granted, for an ad or for coins.
  void HideBandPopupAfterAd();

  void OnClickMoreLivesButton();
  void OnClickMoreLivesCoinButton();
  // Shows the warning if that is due, and otherwise gives the level up.
  void OnClickCloseButton() override;

 private:
  OpenShopButtonTrigger ShopTrigger() const override { return OpenShopButtonTrigger::more_lives_button; }
  void PreShow();
  void ChangeWindow();

  View view;
  bool isWarningDue = false;
};

}  // namespace tandrel
