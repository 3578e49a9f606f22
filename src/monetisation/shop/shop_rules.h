#pragma once

#include <vector>

namespace tandrel {

struct WelcomeOfferConfig;

// The rows of the shop's first page: 0 is the welcome bundle, 1 the special bundle, 2 to 6 the other bundles
// from the largest down, 7 no-ads, 8 to 13 the coin packs from the smallest up, and 14 the gifts.
inline constexpr int kFirstPageRowCount = 15;

struct ShopCustomer {
  // The highest order level of any product bought.
  int order = 0;
  bool isWelcomeAvailable = true;
  bool ownsNoAds = false;
};

// In the order in which they appear. Who has bought more is shown larger offers.
std::vector<int> ChooseFirstPageRows(const ShopCustomer& customer, bool isLongScreen);

// Whether the player has come far enough for the welcome offer to pop up.
bool HasReachedWelcomeOffer(const WelcomeOfferConfig& config, int gameCountForFirstIS, int playerLevel);

}  // namespace tandrel
