/*
 * Prepares the shop before it opens and decides whether the welcome offer pops up by itself. An
 * opening is reported with its trigger, then expired bundles are ended, the coins refreshed and
 * the rows chosen, and only then is the popup shown. Both decisions are made afresh from stored
 * progress, the second also from the remote configuration.
 */
#include "monetisation/shop/shop_manager.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "foundation/device_service.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "monetisation/shop/shop_element.h"
#include "monetisation/shop/shop_popup.h"
#include "monetisation/shop/shop_rules.h"
#include "monetisation/store/purchase_popups.h"
#include "services/analytics/monetisation_events.h"
#include "services/firebase_manager.h"
#include "ui/ui_manager.h"

namespace tandrel {

void ShopManager::OpenShop() {
  FirebaseManager::SendEvent(ShopOpenAnalyticsEvent{trigger});
  // This has to come before OrderBundles. It may set the flag that OrderBundles reads as
  // isWelcomeAvailable, and in the other order an expired bundle would be given a row once more.
  CheckTimeLimitedBundles();
  UpdateCoinText();
  OrderBundles();
  ReferenceHolder::UIManager->OpenShopPopup();
}

bool ShopManager::IsShopPopupActive() const {
  return view.shopPopup.GetNode().IsActiveInScene();
}

void ShopManager::UpdateCoinText() {
  view.shopPopup.SetCoinText(PersistenceManager::Coin.Get());
}

void ShopManager::CheckTimeLimitedBundles() {
  for (TimedBundleShopElement* bundle : view.timeLimitedBundles) bundle->CheckTimeLimitedOffer();
}

void ShopManager::OrderBundles() {
  using namespace PersistenceManager;
  const ShopCustomer customer{.order = BundleLevel.Get(),
                              .isWelcomeAvailable = IsWelcomeBundleDeActive.Get() == 0,
                              .ownsNoAds = IsNoAdsPurchased.Get() != 0};
  view.shopPopup.SetFirstPageRows(ChooseFirstPageRows(customer, DeviceService::IsLongDevice()));
  // A player at level 0 gets the ascending list on the second page, and one at any higher level
  // the descending list.
  view.shopPopup.isSecondPageDescending = customer.order > 0;
}

void ShopManager::TryToShowWelcomeOfferPopup() {
  const RemoteConfig& remote = FirebaseManager::Instance()->RemoteConfig();
  const WelcomeOfferConfig& config = remote.welcomeOfferConfig;
  if (PersistenceManager::IsNoAdsPurchased.Get() != 0 || !config.isActive) return;

  const int level = PersistenceManager::PlayerLevel.Get();
  const DateTime now = DateTime::Now();
  // Keeps its default while the level isn't reached, and the log line below then measures from
  // that default.
  DateTime lastShown;
  if (HasReachedWelcomeOffer(config, remote.adsConfig.gameCountForFirstIS, level)) {
    // WelcomeOfferPopup stores this date as it shows. A date that can't be parsed falls back to
    // the default one.
    lastShown =
        DateTime::Parse(PersistenceManager::LastWelcomeOfferPopupShownDate.Get()).value_or(DateTime());
    // The free time is in seconds: with 3600, an offer shown at 10:00 can pop up again from 11:00
    // on.
    if (now - lastShown >= std::chrono::seconds(config.offerFreeTime)) {
      StartRoutine(ReferenceHolder::UIManager->ShowCenterPopup<WelcomeOfferPopup>());
    }
  }
  Log::Info("Welcome offer: free time: {}, level count: {} - time: {:.2f}", WholeSeconds(now - lastShown),
            level, Time::Now().count());
}

}  // namespace tandrel
