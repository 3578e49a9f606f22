/*
 * Describes a booster's packs as data and builds one shared sale on the coin popup, to which the
 * two subclasses add only their offer.
 */
#pragma once

#include <array>

#include "foundation/stored_value.h"
#include "puzzle/boosters/booster_type.h"
#include "ui/popups/coin_popup.h"

namespace tandrel {

struct BoosterPack {
  int amount = 0;
  int price = 0;
};

struct BoosterOffer {
  BoosterType type;
  StoredInt storedCount;
  // A pack left out of an initialiser would be 0 boosters for 0 coins.
  std::array<BoosterPack, 3> packs;
};

// Sells packs of a booster that has run out.
class BoosterPurchasePopup : public CoinPopup {
 public:
  BoosterPurchasePopup(BasePopup::View base, CoinAreaController& coinAreaController,
                       const BoosterOffer& offer)
      : CoinPopup(base, coinAreaController), offer(offer) {}

  // Resumes the level.
  Task<> HidePopup() override;
  // Takes the pack as given, without checking that it is one of the offer's.
  void Purchase(BoosterPack pack);

  // A copy, so the popup does not depend on the lifetime of the constructor's argument.
  const BoosterOffer offer;

 private:
  OpenShopButtonTrigger ShopTrigger() const override;
};

class HintPurchasedPopup : public BoosterPurchasePopup {
 public:
  HintPurchasedPopup(BasePopup::View base, CoinAreaController& coinAreaController);
};

class ShufflePurchasedPopup : public BoosterPurchasePopup {
 public:
  ShufflePurchasedPopup(BasePopup::View base, CoinAreaController& coinAreaController);
};

}  // namespace tandrel
