/*
 * Carries purchases from the store's start-up to the reward. Initialising the store brings its
 * prices and any pending purchases, and a buy request brings a single purchase. Both ways meet in
 * ProcessPurchase, which grants the goods together with the transaction's id, commits them, tells
 * the store, and then shows and reports the result. That order matters: a purchase completed
 * before it is saved could be lost, and the stored ids keep one that the store offers again from
 * being granted twice.
 */
#include "monetisation/store/in_app_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_tree.h"
#include "foundation/internet_manager.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/shop/shop_manager.h"
#include "monetisation/shop/shop_popup.h"
#include "monetisation/store/purchase_popups.h"
#include "platform/platform.h"
#include "puzzle/boosters/booster_controller.h"
#include "puzzle/level/game_manager.h"
#include "services/adjust_manager.h"
#include "services/analytics/monetisation_events.h"
#include "services/firebase_manager.h"
#include "services/marketing_events_helper.h"
#include "ui/home/home_panel_animation_manager.h"
#include "ui/level/game_play_screen.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

constexpr Seconds kRequestDelay = 0.3s;
constexpr float kToastFontSize = 40;

// Saved together with each grant, because the store offers a purchase again until it has heard of that.
constexpr StoredText kGrantedTransactions{"GrantedTransactions"};

PurchaseStore& Store() {
  return *Platform::Current().store;
}

void HideLoadingPopup() {
  Ui().Spawn(Ui().HidePopup<LoadingPopup>());
}

struct StoreFailure {
  // Splits at the first ": " only: "Declined: card: expired" gives the reason "Declined" and the
  // details "card: expired". Without a separator, find returns npos, so the whole text becomes the
  // reason and the details stay empty.
  explicit StoreFailure(std::string_view rejection) {
    const std::size_t colon = rejection.find(": ");
    reason = rejection.substr(0, colon);
    if (colon != std::string_view::npos) details = rejection.substr(colon + 2);
  }

  std::string reason;
  std::string details;
};

bool IsGranted(const Purchase& purchase) {
  // The list is split so that whole ids are compared. A search in the text would find "12" inside
  // "112".
  return std::ranges::count(Split(kGrantedTransactions.Get(), ','), purchase.transactionId) > 0;
}

// Changes the stored values without committing them. CompleteOnceSaved commits goods and id
// together, so a caller has to run it afterwards, and has to ask IsGranted beforehand, as this
// function adds without checking.
void Grant(const Purchase& purchase, const InAppProduct& product) {
  using namespace PersistenceManager;
  Coin.Add(product.AmountOf(ConsumableItemType::coin));
  BoosterHintCount.Add(product.AmountOf(ConsumableItemType::hint));
  BoosterShuffleCount.Add(product.AmountOf(ConsumableItemType::shuffle));
  if (product.RemovesAds()) IsNoAdsPurchased.Set(1);
  if (product.id == kWelcomeBundleId) IsWelcomeBundleDeActive.Set(1);
  if (product.id == kSpecialBundleId) IsSpecialBundleDeActive.Set(1);
  // The level never falls: at level 4, buying a product of level 2 leaves it at 4.
  BundleLevel.Set(std::max(BundleLevel.Get(), product.orderLevel));

  const std::string earlier = kGrantedTransactions.Get();
  // The first id is stored without a comma, so that the split list has no empty entry in front.
  kGrantedTransactions.Set(earlier + (earlier.empty() ? "" : ",") + purchase.transactionId);
}

// A grant that can't be saved leaves its purchase pending, for the next start.
void CompleteOnceSaved(const Purchase& purchase) {
  // If the purchase were completed first and the commit then failed, the store would not offer it
  // again, and the player would have paid for nothing.
  if (Settings().Commit()) Store().CompletePurchase(purchase);
}

// Only shows what Grant has already stored, and so adds nothing to the totals itself.
void PresentGrant(const InAppProduct& product) {
  UIManager& ui = Ui();
  ShopPopup& shop = *ui.GetPopup<ShopPopup>();
  AdsManager& ads = *AdsManager::Instance();
  // Read before the shop is closed below, because closing deactivates the very node that this
  // looks at.
  const bool isShopOpen = ShopManager::Instance()->IsShopPopupActive();
  if (product.id == kNoAdsProductId) {
    ads.HideBanner();
    if (!isShopOpen) {
      ui.Spawn(ui.HidePopup<InAppCanceledPopup>());
      ui.Spawn(ui.ShowPopup<InAppSuccesfulPopup>());
    }
  }

  // The reward animation is meant to play over the closed shop, so this comes before it is
  // spawned.
  if (isShopOpen) shop.OnClickCloseButton();
  // Closing the shop in a level shows the banner without asking about no-ads. The banner is
  // therefore settled here, after the close, or an owner of no-ads would see it again.
  if (ui.IsGameScene()) {
    if (PersistenceManager::IsNoAdsPurchased.Get() == 1) {
      ads.HideBanner();
    } else {
      ads.ShowBanner();
    }
  }
  if (product.RemovesAds()) {
    if (ui.IsGameScene()) {
      GamePlayScreen::Instance()->ReverseAnimateNoAdsButton();
    } else {
      HomePanelAnimationManager::Instance()->ReverseAnimateNoAdsButton();
    }
  }

  // The counts on the boosters don't follow the stored totals by themselves here, so they are
  // refreshed after the grant.
  ReferenceHolder::GameManager->Boosters().ShowStoredCounts();
  // Spawned on the UI manager, since the shop's own node is inactive by now.
  ui.Spawn(shop.ClaimBundleAnimation(product.AmountOf(ConsumableItemType::coin),
                                     product.AmountOf(ConsumableItemType::hint),
                                     product.AmountOf(ConsumableItemType::shuffle)));
}

}  // namespace

void InAppManager::OnEnable() {
  InternetManager::InternetIsBack.Subscribe(*this, &InAppManager::SetupBuilder);
}

void InAppManager::OnDisable() {
  InternetManager::InternetIsBack.Unsubscribe(*this);
}

// Runs at Start and again each time the connection returns, so a start without internet is made up
// for later. It doesn't ask whether the store is already initialised. A repeat simply replaces the
// products and goes through the pending purchases again.
void InAppManager::SetupBuilder() {
  Spawn(InitializeStore());
}

Task<> InAppManager::InitializeStore() {
  std::vector<ProductDefinition> catalogue;
  catalogue.reserve(inAppProducts.size());
  for (const InAppProduct& product : inAppProducts) {
    catalogue.push_back({product.id, product.productType, product.definition, product.priceText});
  }

  try {
    OnInitialized(co_await Store().Initialize(std::move(catalogue)));
  } catch (const ServiceError& error) {
    // The error's text carries reason and details in one string, which StoreFailure takes apart.
    const StoreFailure failure(error.what());
    OnInitializeFailed(failure.reason, failure.details);
  }
}

void InAppManager::OnInitializeFailed(const std::string& reason, const std::string& message) {
  isPurchasingInitialized = false;
  Log::Info("Purchasing failed to initialize. Reason: {}.{}", reason,
            message.empty() ? "" : " More details: " + message);
}

void InAppManager::OnInitialized(StoreListing listing) {
  // The flag and the products must be set before GetPrice is called below, or the button would get
  // the catalogue's price and not the store's.
  isPurchasingInitialized = true;
  // Only the products are moved out of the listing. Its pending purchases are still needed below.
  storeProducts = std::move(listing.products);
  Ui().GetPopup<InAppCanceledPopup>()->SetRemoveAdsButtonText("Remove Ads\n" + GetPrice(kNoAdsProductId));
  // These are purchases the store hasn't seen completed. Those already granted are only completed,
  // and the others are granted now.
  for (const Purchase& purchase : listing.pendingPurchases) ProcessPurchase(purchase);
}

// Returns a pointer into the catalogue, which isn't changed after construction, or null for an
// unknown key.
const InAppProduct* InAppManager::GetInAppProduct(std::string_view key) const {
  const auto product = std::ranges::find(inAppProducts, key, &InAppProduct::id);
  return product == inAppProducts.end() ? nullptr : &*product;
}

// The pointer is good only until the next OnInitialized, which replaces the list, so it must not
// be kept across a wait.
const StoreProduct* InAppManager::FindStoreProduct(std::string_view key) const {
  const auto product = std::ranges::find(storeProducts, key, &StoreProduct::id);
  return product == storeProducts.end() ? nullptr : &*product;
}

std::string InAppManager::GetPrice(std::string_view key) const {
  // A failed initialisation leaves the earlier store products in place, and the flag keeps their
  // prices from being quoted. A key that is in neither list gives an empty text.
  if (const StoreProduct* offer = isPurchasingInitialized ? FindStoreProduct(key) : nullptr) {
    return FormatPrice(offer->localizedPrice, offer->isoCurrencyCode);
  }
  const InAppProduct* product = GetInAppProduct(key);
  return product ? FormatPrice(product->priceText, "USD") : "";
}

void InAppManager::OnNoAdsButtonClicked() {
  FirebaseManager::SendEvent(NoAdsTappedAnalyticsEvent{SceneTree::Current().SceneName()});
  BuyInAppProduct(kNoAdsProductId, "button");
}

void InAppManager::BuyInAppProduct(const std::string& productId, std::string source) {
  // Kept in the object because the report comes much later, from ReportPurchase. A pending
  // purchase that is taken up before any request is reported with an empty source.
  trigger = std::move(source);
  if (!isPurchasingInitialized) {
    Ui().SpawnFloatingText({0, 0}, "Connect to Internet!", kToastFontSize);
    Log::Info("No internet connection for payment process!");
  } else if (!FindStoreProduct(productId)) {
    Log::Info("wrong in app product id");
  } else {
    Spawn(RequestPurchase(productId));
    // Leaves the loading popup alone, as RequestPurchase shows it and hides it once the store has
    // answered.
    return;
  }
  // The retry popup has put it up ahead of the request.
  HideLoadingPopup();
}

// The id is taken by value because the coroutine outlives the call, and a reference to the
// caller's string could dangle during the waits.
Task<> InAppManager::RequestPurchase(std::string productId) {
  Spawn(Ui().ShowPopup<LoadingPopup>());
  Log::Info("Initiate Purchase for: {}", productId);
  co_await Delay(kRequestDelay);

  const Future<Purchase> answer = Store().InitiatePurchase(productId);
  co_await WaitUntil([&] { return answer.IsDone(); });
  // Hidden before the answer is read, so that success and failure both find the loading popup
  // gone.
  HideLoadingPopup();
  try {
    // A refused purchase surfaces here as a ServiceError, and no goods are granted.
    ProcessPurchase(answer.Result());
  } catch (const ServiceError& error) {
    OnPurchaseFailed(productId, StoreFailure(error.what()).reason);
  }
}

void InAppManager::ProcessPurchase(const Purchase& purchase) {
  const InAppProduct* product = GetInAppProduct(purchase.productId);
  if (!product) {
    // It stays pending, for a version of the game that knows it.
    Log::Error("Purchased product is not in the catalogue: {}", purchase.productId);
    return;
  }
  // The goods are already there, and only the completion has yet to reach the store. Returning
  // here also keeps the animation and the analytics from being repeated.
  if (IsGranted(purchase)) {
    CompleteOnceSaved(purchase);
    return;
  }

  Grant(purchase, *product);
  CompleteOnceSaved(purchase);
  PresentGrant(*product);
  ReportPurchase(*product);
}

void InAppManager::ReportPurchase(const InAppProduct& product) const {
  FirebaseManager::SendEvent(InAppPurchaseSuccessAnalyticsEvent{product.id, product.definition, trigger});
  // Amount and currency come from the store's listing alone. Without an entry there, the revenue
  // event is left out and the rest is still reported.
  if (const StoreProduct* offer = FindStoreProduct(product.id)) {
    AdjustManager::SendAdjustInAppEvent(offer->amount, offer->isoCurrencyCode);
  }
  MarketingEventsHelper::AddScore(MarketingCounter::InAppPurchase, 1);
  Log::Info("purchase completed: {}", product.id);
}

void InAppManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) const {
  // There are three outcomes: other products give a toast, no-ads outside the shop brings up the
  // popup with its retry button, and no-ads inside the open shop shows nothing.
  if (productId != kNoAdsProductId) {
    Ui().SpawnFloatingText({0, 0}, "Purchase Failed!", kToastFontSize);
  } else if (!ShopManager::Instance()->IsShopPopupActive()) {
    Ui().Spawn(Ui().ShowPopup<InAppCanceledPopup>());
  }

  Log::Info("Purchase failed - Product: '{}', PurchaseFailureReason: {}", productId, reason);
  const InAppProduct* product = GetInAppProduct(productId);
  FirebaseManager::SendEvent(
      InAppPurchaseFailedAnalyticsEvent{productId, product ? product->definition : "", reason});
}

}  // namespace tandrel
