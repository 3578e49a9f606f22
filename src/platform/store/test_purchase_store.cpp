/*
 * Acts as a store without payment, keeping its sales count and pending purchases in a JSON file.
 * Initialize must come first, because InitiatePurchase looks products up in the catalogue it
 * stores. A confirmed sale is added to the file and stays there until CompletePurchase removes it.
 */
#include "platform/store/test_purchase_store.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "platform/answer.h"

namespace tandrel {
namespace {

// The sheet is gone by then.
constexpr Seconds kAnswerTime = 0.3s;

}  // namespace

// The field names must match those that Save writes.
void ReadFields(const Json& json, Purchase& purchase) {
  ReadField(json, "transaction_id", purchase.transactionId);
  ReadField(json, "product_id", purchase.productId);
}

TestPurchaseStore::TestPurchaseStore(const std::string& dataFolder, ShowSheet showSheet)
    : file(dataFolder + "/store.json"), showSheet(std::move(showSheet)) {}

Future<StoreListing> TestPurchaseStore::Initialize(std::vector<ProductDefinition> catalogue) {
  products = std::move(catalogue);
  StoreListing listing{.products = {}, .pendingPurchases = PendingPurchases()};
  for (const ProductDefinition& product : products) {
    // The list price serves both as text and as number: "4.99" gives 4.99, and text that is no
    // number gives 0.
    listing.products.push_back(
        {product.id, product.listPrice, ParseNumber<double>(product.listPrice).value_or(0), "USD"});
  }
  return Future<StoreListing>::Resolved(std::move(listing));
}

Future<Purchase> TestPurchaseStore::InitiatePurchase(const std::string& productId) {
  const auto product = std::ranges::find(products, productId, &ProductDefinition::id);
  if (product == products.end()) return Future<Purchase>::Rejected("ProductUnavailable");
  return AnswerWith(*this, Sell(*product));
}

void TestPurchaseStore::CompletePurchase(const Purchase& purchase) {
  std::vector<Purchase> pending = PendingPurchases();
  // Matched by transaction, since several purchases of one product may be pending. An unknown
  // transaction removes nothing.
  std::erase_if(pending,
                [&](const Purchase& entry) { return entry.transactionId == purchase.transactionId; });
  Save(SalesCount(), pending);
}

// The product is taken by value because the coroutine waits for the player, and Initialize may
// replace the catalogue meanwhile.
Task<Purchase> TestPurchaseStore::Sell(ProductDefinition product) {
  if (!co_await showSheet(product)) {
    co_await Delay(kAnswerTime);
    throw ServiceError("UserCancelled");
  }

  // The count alone would repeat after the file is lost, and the time alone after the clock is set back.
  const int number = SalesCount() + 1;
  const Purchase purchase{fmt::format("test-{}-{}", number, DateTime::UtcNow().UnixMilliseconds()),
                          product.id};
  std::vector<Purchase> pending = PendingPurchases();
  pending.push_back(purchase);
  // Saved before the delay, so that a purchase cut off by a kill is still pending in the next run.
  Save(number, pending);

  co_await Delay(kAnswerTime);
  co_return purchase;
}

std::vector<Purchase> TestPurchaseStore::PendingPurchases() const {
  std::vector<Purchase> pending;
  ReadField(file.Content(), "pending", pending);
  return pending;
}

// A stored maximum is lowered by one, so that adding 1 in Sell cannot overflow; a negative count
// becomes 0.
int TestPurchaseStore::SalesCount() const {
  int count = 0;
  ReadField(file.Content(), "sales_count", count);
  // A damaged file must leave room for the next number.
  return std::clamp(count, 0, std::numeric_limits<int>::max() - 1);
}

void TestPurchaseStore::Save(int salesCount, const std::vector<Purchase>& pending) {
  Json list = Json::array();
  for (const Purchase& purchase : pending) {
    list.push_back({{"transaction_id", purchase.transactionId}, {"product_id", purchase.productId}});
  }
  file.Replace({{"sales_count", salesCount}, {"pending", std::move(list)}});
}

}  // namespace tandrel
