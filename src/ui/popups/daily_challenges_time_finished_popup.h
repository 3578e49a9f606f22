#pragma once

#include "ui/popups/revive_popup.h"

namespace tandrel {

// Sells more time when a daily level's countdown has run out.
class DailyChallengesTimeFinishedPopup : public RevivePopup {
 public:
  // The seconds that coins buy.
  static constexpr int kDuration = 60;

  using RevivePopup::HideBandPopup;
  using RevivePopup::RevivePopup;

  Task<> ShowBandPopup() override;
  // `isFromAd`: time was granted, for an ad or for coins. Ends a moment after the popup has gone.
  Task<> HideBandPopup(bool isFromAd);

  void OnClickContinueButton();
  void OnClickMoreTimeCoinButton();
  void OnClickCloseButton() override { Spawn(GiveUp()); }

 private:
  OpenShopButtonTrigger ShopTrigger() const override { return OpenShopButtonTrigger::more_time_button; }
  Task<> GiveUp();
};

}  // namespace tandrel
