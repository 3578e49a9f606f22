#pragma once

#include <vector>

#include "foundation/singleton.h"
#include "monetisation/triggers.h"

namespace tandrel {

class ShopPopup;
class TimedBundleShopElement;

// Opens the shop with the offers that suit the player, and decides when the welcome offer pops up.
class ShopManager : public Singleton<ShopManager> {
 public:
  struct View {
    ShopPopup& shopPopup;
    std::vector<TimedBundleShopElement*> timeLimitedBundles;
  };

  explicit ShopManager(View view) : view(std::move(view)) {}

  void OpenShop();
  bool IsShopPopupActive() const;
  void UpdateCoinText();
  void TryToShowWelcomeOfferPopup();

  // The reason that is reported with the next opening.
  OpenShopButtonTrigger trigger = OpenShopButtonTrigger::main_menu_button;

 private:
  void CheckTimeLimitedBundles();
  void OrderBundles();

  View view;
};

}  // namespace tandrel
