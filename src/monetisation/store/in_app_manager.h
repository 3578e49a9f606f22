#pragma once

#include <string>
#include <vector>

#include "foundation/singleton.h"
#include "monetisation/store/in_app_product.h"

namespace tandrel {

// Connects the game to the store: it tells prices, starts purchases, and grants what was bought exactly once.
class InAppManager : public StaticInstance<InAppManager, Registration::LastWins> {
 public:
  explicit InAppManager(std::vector<InAppProduct> inAppProducts) : inAppProducts(std::move(inAppProducts)) {}

  // `source` tells analytics where the request came from: "button", "shop" or "popup".
  void BuyInAppProduct(const std::string& productId, std::string source);
  void OnNoAdsButtonClicked();

  const InAppProduct* GetInAppProduct(std::string_view key) const;
  // The store's price, or the catalogue's while the store has told none.
  std::string GetPrice(std::string_view key) const;

 private:
  void OnEnable() override;
  void Start() override { SetupBuilder(); }
  void OnDisable() override;

  void SetupBuilder();
  Task<> InitializeStore();
  void OnInitialized(StoreListing listing);
  void OnInitializeFailed(const std::string& reason, const std::string& message);
  const StoreProduct* FindStoreProduct(std::string_view key) const;

  Task<> RequestPurchase(std::string productId);
  void ProcessPurchase(const Purchase& purchase);
  void ReportPurchase(const InAppProduct& product) const;
  void OnPurchaseFailed(const std::string& productId, const std::string& reason) const;

  std::vector<InAppProduct> inAppProducts;
  std::vector<StoreProduct> storeProducts;
  bool isPurchasingInitialized = false;
  // The source of the latest request.
  std::string trigger;
};

}  // namespace tandrel
