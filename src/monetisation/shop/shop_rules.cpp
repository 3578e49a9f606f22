/*
 * Turns a customer's purchase level and ownership into row indices for the first page, and tells
 * whether the player's level allows the welcome offer. Both functions keep no state and depend on
 * their arguments alone.
 */
#include "monetisation/shop/shop_rules.h"

#include <algorithm>

#include "services/remote_config.h"

namespace tandrel {
namespace {

constexpr int kWelcomeRow = 0;
constexpr int kSpecialRow = 1;
constexpr int kSmallestBundleRow = 6;
constexpr int kNoAdsRow = 7;
constexpr int kSmallestPackRow = 8;
constexpr int kGiftRow = kFirstPageRowCount - 1;
// Here the offers reach the largest bundle and the largest pack.
constexpr int kLastStep = 4;

}  // namespace

std::vector<int> ChooseFirstPageRows(const ShopCustomer& customer, bool isLongScreen) {
  // A step of 5 would leave both ranges: bundle row 6 - 5 = 1 is the special bundle, and the
  // second pack 8 + 5 + 1 = 14 is the gift row.
  const int step = std::clamp(customer.order, 0, kLastStep);
  // Step 0 gives rows 1 and 6, and step 2 gives rows 4 and 5, since a lower index is a larger
  // bundle.
  const int largerBundle = step == 0 ? kSpecialRow : kSmallestBundleRow - step;
  const int smallerBundle = step == 0 ? kSmallestBundleRow : largerBundle + 1;

  // The welcome bundle takes the smaller bundle's place, so there are two bundles either way.
  std::vector<int> rows = customer.isWelcomeAvailable ? std::vector{kWelcomeRow, largerBundle}
                                                      : std::vector{largerBundle, smallerBundle};
  if (!customer.ownsNoAds) rows.push_back(kNoAdsRow);
  rows.push_back(kSmallestPackRow + step);
  // A short screen has room for five rows.
  if (isLongScreen || customer.ownsNoAds) rows.push_back(kSmallestPackRow + step + 1);
  rows.push_back(kGiftRow);
  return rows;
}

bool HasReachedWelcomeOffer(const WelcomeOfferConfig& config, int gameCountForFirstIS, int playerLevel) {
  // The player must be past the threshold: with levelCountToStart at 10, level 11 is the first to
  // qualify. Without it, a game count of 3 gives 4, so level 5 is the first. The LL keeps the sum
  // from overflowing int.
  return playerLevel > (config.levelCountToStart > 0 ? config.levelCountToStart : gameCountForFirstIS + 1LL);
}

}  // namespace tandrel
