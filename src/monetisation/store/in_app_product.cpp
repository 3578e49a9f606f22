/*
 * Reads the product catalogue from a JSON resource and answers what a product contains. Parsing
 * fills each product through the ReadFields overloads, the product's overload leading to the
 * item's for the nested list. AmountOf and RemovesAds then work from that list, so a grant and its
 * animation see the same amounts.
 */
#include "monetisation/store/in_app_product.h"

#include <algorithm>

#include "engine/core/enum_name.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace tandrel {
namespace {

constexpr const char* kResourceName = "InAppProducts";

template <typename Enum>
void ReadEnum(const Json& json, std::string_view key, Enum& value) {
  std::string name;
  ReadField(json, key, name);
  // A name that matches no enumerator keeps the value the field already had: an item of type "gem"
  // stays unknown, and a product with an odd type stays Consumable.
  value = ParseEnum<Enum>(name).value_or(value);
}

}  // namespace

void ReadFields(const Json& json, ConsumableItem& item) {
  ReadField(json, "amount", item.amount);
  ReadEnum(json, "type", item.consumableItemType);
}

void ReadFields(const Json& json, InAppProduct& product) {
  ReadField(json, "id", product.id);
  ReadField(json, "definition", product.definition);
  ReadField(json, "price", product.priceText);
  ReadField(json, "order_level", product.orderLevel);
  ReadEnum(json, "product_type", product.productType);
  ReadField(json, "products_to_claim", product.productsToClaim);
}

int InAppProduct::AmountOf(ConsumableItemType type) const {
  int amount = 0;
  for (const ConsumableItem& item : productsToClaim) {
    // Entries of the same type add up: coins of 500 and 100 give 600. A type that isn't in the
    // list gives 0.
    if (item.consumableItemType == type) amount += item.amount;
  }
  return amount;
}

bool InAppProduct::RemovesAds() const {
  // The product sold as no-ads counts even if its list is empty. For a bundle the mere presence of
  // a noads item decides, whatever its amount.
  return id == kNoAdsProductId || std::ranges::count(productsToClaim, ConsumableItemType::noads,
                                                     &ConsumableItem::consumableItemType) > 0;
}

std::vector<InAppProduct> LoadInAppProducts() {
  // A missing resource is parsed as empty text, and so ends in the same log entry and empty list
  // as broken JSON.
  auto products = ParseRecord<std::vector<InAppProduct>>(Resources::LoadText(kResourceName).value_or(""));
  if (products) return std::move(*products);
  Log::Error("Failed to load JSON file: {}", kResourceName);
  return {};
}

std::string FormatPrice(std::string_view localizedPrice, std::string_view isoCurrencyCode) {
  if (isoCurrencyCode == "USD") return fmt::format("$ {}", localizedPrice);
  // Only the lira's code is replaced, and other codes are printed as they come.
  return fmt::format("{} {}", localizedPrice, isoCurrencyCode == "TRY" ? "TL" : isoCurrencyCode);
}

}  // namespace tandrel
