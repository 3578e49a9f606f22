#pragma once

#include <functional>

#include "platform/json_files.h"
#include "platform/store/purchase_store.h"

namespace tandrel {

// Sells everything at its list price and charges nothing. Its pending purchases are in "store.json".
class TestPurchaseStore : public PurchaseStore, public Trackable {
 public:
  // Opens the sheet, and answers whether the player confirmed.
  using ShowSheet = std::function<Future<bool>(const ProductDefinition& product)>;

  TestPurchaseStore(const std::string& dataFolder, ShowSheet showSheet);

  Future<StoreListing> Initialize(std::vector<ProductDefinition> catalogue) override;
  Future<Purchase> InitiatePurchase(const std::string& productId) override;
  void CompletePurchase(const Purchase& purchase) override;

 private:
  Task<Purchase> Sell(ProductDefinition product);
  std::vector<Purchase> PendingPurchases() const;
  int SalesCount() const;
  void Save(int salesCount, const std::vector<Purchase>& pending);

  JsonObjectFile file;
  ShowSheet showSheet;
  std::vector<ProductDefinition> products;
};

}  // namespace tandrel
