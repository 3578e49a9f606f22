#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/store/purchase_store.h"

namespace tandrel {

inline constexpr const char* kNoAdsProductId = "tq_noads_4";
inline constexpr const char* kWelcomeBundleId = "tq_bundle_8";
inline constexpr const char* kSpecialBundleId = "tq_bundle_2";

enum class ConsumableItemType { noads, coin, hint, shuffle, unknown };

struct ConsumableItem {
  int amount = 0;
  ConsumableItemType consumableItemType = ConsumableItemType::unknown;
};

// An entry of the catalogue.
struct InAppProduct {
  int AmountOf(ConsumableItemType type) const;
  bool RemovesAds() const;

  std::string id;
  // Its name, in the shop and in analytics.
  std::string definition;
  // In US dollars. It is shown until the store has told its own.
  std::string priceText;
  // The shop's purchase level that it raises the player to, from 0 to 5.
  int orderLevel = 0;
  ProductType productType = ProductType::Consumable;
  std::vector<ConsumableItem> productsToClaim;
};

// The resource "InAppProducts". One that can't be read is logged, and gives no products.
std::vector<InAppProduct> LoadInAppProducts();

// "$ 4.99", "4.99 TL" or "4.99 EUR".
std::string FormatPrice(std::string_view localizedPrice, std::string_view isoCurrencyCode);

}  // namespace tandrel
