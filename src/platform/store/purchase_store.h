#pragma once

#include <string>
#include <vector>

#include "engine/task/future.h"

namespace tandrel {

enum class ProductType { Consumable, NonConsumable, Subscription };

// A product that the game wants to sell.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  // For a store that keeps no listing of its own. The price is in US dollars, as in "4.99".
  std::string title;
  std::string listPrice;
};

// A product as the store offers it to this player.
struct StoreProduct {
  std::string id;
  // In the device's number format, without the currency.
  std::string localizedPrice;
  double amount = 0;
  std::string isoCurrencyCode;
};

struct Purchase {
  // Never the same for two purchases, and free of commas.
  std::string transactionId;
  std::string productId;
};

struct StoreListing {
  std::vector<StoreProduct> products;
  // Paid for, in this run or an earlier one, and not yet completed.
  std::vector<Purchase> pendingPurchases;
};

// Sells products for money. A rejection is the name of its reason, such as "UserCancelled", which may be
// followed by ": " and details.
class PurchaseStore {
 public:
  virtual ~PurchaseStore() = default;

  // May be called again at any time.
  virtual Future<StoreListing> Initialize(std::vector<ProductDefinition> catalogue) = 0;
  // Asks the player to pay. The purchase then stays pending, across runs too, until it is completed.
  virtual Future<Purchase> InitiatePurchase(const std::string& productId) = 0;
  // Says that the player has the goods for good.
  virtual void CompletePurchase(const Purchase& purchase) = 0;
};

}  // namespace tandrel
