#pragma once

#include "monetisation/triggers.h"
#include "ui/base_popup.h"

namespace tandrel {

class CoinAreaController;

// A band popup that sells something for coins in the middle of a level. It brings a coin counter of its own.
class CoinPopup : public BasePopup {
 public:
  CoinPopup(BasePopup::View base, CoinAreaController& coinAreaController)
      : BasePopup(base), coinAreaController(coinAreaController) {}

  Task<> ShowBandPopup() override;

 protected:
  // With too few coins nothing is spent, and the shop opens instead.
  bool TrySpend(int price);
  void HideCoinArea();

 private:
  virtual OpenShopButtonTrigger ShopTrigger() const = 0;
  // The popup stays beneath the shop, and the level stays halted when that closes.
  void OpenShop();

  CoinAreaController& coinAreaController;
};

}  // namespace tandrel
