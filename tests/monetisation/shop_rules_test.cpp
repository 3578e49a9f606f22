/*
 * Checks the shop's decisions apart from its screens: the rows of the first page, the start of the
 * welcome offer, the look of a price, the contents of the catalogue and the refill of the daily
 * gifts. The first three are plain functions tried with values. The catalogue test reads the
 * product data, and the gift test works through the settings, where the rights and the claimed
 * days are kept.
 */
#include "monetisation/shop/shop_rules.h"

#include <set>

#include "monetisation/shop/daily_gifts.h"
#include "monetisation/store/in_app_product.h"
#include "services/remote_config.h"
#include "support/platform_test.h"

namespace tandrel {
namespace {

using testing::ElementsAre;

TEST(ShopRows, FollowThePurchaseLevelAndTheWelcomeBundle) {
  // The welcome bundle, row 0, takes the place of the second pack: level 1 shows 0 and 5 with it,
  // 5 and 6 without. Levels outside the range act as the nearest one, so -3 gives the rows of 0
  // and 99 those of 5.
  const struct {
    int order;
    std::vector<int> withWelcome;
    std::vector<int> without;
  } cases[] = {
      {0, {0, 1, 7, 8, 9, 14}, {1, 6, 7, 8, 9, 14}},     {1, {0, 5, 7, 9, 10, 14}, {5, 6, 7, 9, 10, 14}},
      {2, {0, 4, 7, 10, 11, 14}, {4, 5, 7, 10, 11, 14}}, {3, {0, 3, 7, 11, 12, 14}, {3, 4, 7, 11, 12, 14}},
      {4, {0, 2, 7, 12, 13, 14}, {2, 3, 7, 12, 13, 14}}, {5, {0, 2, 7, 12, 13, 14}, {2, 3, 7, 12, 13, 14}},
      {-3, {0, 1, 7, 8, 9, 14}, {1, 6, 7, 8, 9, 14}},    {99, {0, 2, 7, 12, 13, 14}, {2, 3, 7, 12, 13, 14}},
  };
  for (const auto& [order, withWelcome, without] : cases) {
    EXPECT_EQ(ChooseFirstPageRows({order, true, false}, true), withWelcome) << order;
    EXPECT_EQ(ChooseFirstPageRows({order, false, false}, true), without) << order;
  }
}

TEST(ShopRows, AShortScreenLosesAPackUnlessTheNoAdsRowIsGone) {
  // Compared with the tall page for the same level, row 9 is missing. Once row 7 is gone there is
  // room for it again, so both short pages have five rows.
  EXPECT_THAT(ChooseFirstPageRows({0, true, false}, false), ElementsAre(0, 1, 7, 8, 14));
  EXPECT_THAT(ChooseFirstPageRows({0, true, true}, false), ElementsAre(0, 1, 8, 9, 14));
}

TEST(WelcomeOfferRule, StartsPastItsLevelOrPastTheFirstInterstitial) {
  // A positive start level is one to get past, so 10 begins at 11. Zero and -1 give no level of
  // their own, and the offer then begins at 4.
  for (const auto [startLevel, firstLevel] : {std::pair{0, 4}, {-1, 4}, {10, 11}}) {
    const WelcomeOfferConfig config{.levelCountToStart = startLevel};
    EXPECT_FALSE(HasReachedWelcomeOffer(config, 2, firstLevel - 1)) << startLevel;
    EXPECT_TRUE(HasReachedWelcomeOffer(config, 2, firstLevel)) << startLevel;
  }
}

TEST(Prices, ReadAsTheirCurrencyIsWritten) {
  // Only the currency mark and its side change; the number keeps the decimal sign it came with.
  EXPECT_EQ(FormatPrice("4.99", "USD"), "$ 4.99");
  EXPECT_EQ(FormatPrice("4,99", "TRY"), "4,99 TL");
  EXPECT_EQ(FormatPrice("4,99", "EUR"), "4,99 EUR");
}

using ShopData = PlatformTest;

TEST_F(ShopData, TheCatalogueCoversEveryPurchaseLevelAndSellsNothingEmpty) {
  std::set<std::string> ids;
  std::set<int> levels;
  for (const InAppProduct& product : LoadInAppProducts()) {
    // insert reports false for an id that is already in the set, so a duplicate fails under its
    // own name.
    EXPECT_TRUE(ids.insert(product.id).second) << product.id;
    levels.insert(product.orderLevel);
    EXPECT_THAT(product.priceText, testing::MatchesRegex("[0-9]+\\.[0-9][0-9]")) << product.id;
    EXPECT_EQ(product.AmountOf(ConsumableItemType::unknown), 0) << product.id;
    // Works in both directions: the no-ads product must hold no coins and the others must hold
    // some.
    EXPECT_EQ(product.AmountOf(ConsumableItemType::coin) > 0, product.id != kNoAdsProductId) << product.id;
  }
  // The set is sorted and compared whole, so a missing level and an extra one both fail.
  EXPECT_THAT(levels, ElementsAre(0, 1, 2, 3, 4, 5));
}

// Today is 5 March 2027, day 64.
TEST_F(ShopData, GiftsRefillOnceForEachNewDay) {
  // The stored date outranks isDayChanged: the first row passes true and still gets nothing.
  // Claimed days count only for the stored date, so "64" from 2026 does not block today's gift.
  // Without a date the flag decides about the refill, and a claimed 64 withholds just the free
  // gift. A stored date of tomorrow is waited out, 12 + 24 = 36 hours, but one years ahead is not.
  const struct {
    const char* lastRefill;
    const char* claimedDays;
    bool isDayChanged;
    int free;
    int rewarded;
    int hoursToNextRefill;
  } cases[] = {
      {"20270305", "64", true, 0, 0, 12},
      {"20270304", "63", false, 1, 10, 12},
      // The same day of another year.
      {"20260305", "64", false, 1, 10, 12},
      // A traveller who has fallen back a day, and a clock that was far ahead.
      {"20270306", "65", true, 0, 0, 36},
      {"20300101", "1", true, 0, 0, 12},
      // Saves without the date.
      {"", "63", true, 1, 10, 12},
      {"", "63,64", true, 0, 10, 12},
      {"", "", false, 0, 0, 12},
  };
  for (const auto& given : cases) {
    SCOPED_TRACE(testing::Message() << given.lastRefill << " / " << given.claimedDays);
    settings.SetString("DailyGiftRefillDate", given.lastRefill);
    settings.SetString("DailyGiftClaimedDays", given.claimedDays);
    // Starts both rights at 0, so whatever is found afterwards came from the refill.
    settings.SetInt("DailyGiftRight", 0);
    settings.SetInt("DailyRewardedRight", 0);

    DailyGifts::RefillIfDue(given.isDayChanged);
    EXPECT_EQ(settings.GetInt("DailyGiftRight"), given.free);
    EXPECT_EQ(settings.GetInt("DailyRewardedRight"), given.rewarded);
    EXPECT_EQ(DailyGifts::CalculateCountDownTime(), given.hoursToNextRefill * 3600);

    // Spends the rewarded gifts and asks again on the same day; a second refill would bring them
    // back.
    settings.SetInt("DailyRewardedRight", 0);
    DailyGifts::RefillIfDue(true);
    EXPECT_EQ(settings.GetInt("DailyRewardedRight"), 0);
  }
}

}  // namespace
}  // namespace tandrel
