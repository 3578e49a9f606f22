/*
 * Plays the shop, purchases, ad removal, daily gifts and the welcome offer through a running game:
 * the tests tap named buttons, let time pass, and compare the screen with the stored settings, the
 * reported events and the log. A `StoreScript` owned by the test steers a `ScriptedStore`, which
 * `WithStore` installs as the platform's store. The store reads the script at the moment of a
 * call, so a test can change the script in mid-run. Scenarios are filled in before a `Game` is
 * built from them; settings may also be written later, before the screen that reads them opens.
 */
#include "engine/core/files.h"
#include "foundation/internet_manager.h"
#include "foundation/reference_holder.h"
#include "monetisation/store/purchase_popups.h"
#include "platform/sqlite_settings_store.h"
#include "platform/store/test_purchase_store.h"
#include "play/level_play.h"
#include "puzzle/level/game_manager.h"
#include "scenes/providers/purchase_sheet_layout.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// What a test can make the store do. It outlives the runs of a game.
struct StoreScript {
  // The attempt is rejected before the base class is handed the catalogue.
  bool failsToInitialize = false;
  // It dies before it hears that a purchase is complete.
  bool missesCompletion = false;
  // Holds the id of the product that a purchase resolves to, whatever id was asked for. While it
  // is empty, the purchase takes its usual way through the sheet.
  std::optional<std::string> sellsInstead = {};
  std::function<void()> onCompletion = [] {};
};

// Falls through to `TestPurchaseStore` wherever the script asks for nothing special, so a default
// `StoreScript` gives the ordinary test store with its purchase sheet.
class ScriptedStore : public TestPurchaseStore {
 public:
  ScriptedStore(const std::string& dataFolder, const StoreScript& script)
      : TestPurchaseStore(dataFolder, ShowPurchaseSheet), script(script) {}

  Future<StoreListing> Initialize(std::vector<ProductDefinition> catalogue) override {
    // The text before the colon comes back in the game's log as the reason and the text after it
    // as the details, which the test of the refused retry compares word for word.
    if (script.failsToInitialize) return Future<StoreListing>::Rejected("PurchasingUnavailable: no account");
    return TestPurchaseStore::Initialize(std::move(catalogue));
  }
  Future<Purchase> InitiatePurchase(const std::string& productId) override {
    // Resolves at once without showing a sheet, so a test that uses it can't call `AnswerStore`,
    // which would wait for an "accept" button.
    if (script.sellsInstead) return Future<Purchase>::Resolved({"odd", *script.sellsInstead});
    return TestPurchaseStore::InitiatePurchase(productId);
  }
  void CompletePurchase(const Purchase& purchase) override {
    // Runs ahead of the base class, so the callback sees the world as it is before the store has
    // noted the completion. It runs even when the completion is then dropped.
    script.onCompletion();
    if (!script.missesCompletion) TestPurchaseStore::CompletePurchase(purchase);
  }

 private:
  // A reference and not a copy: a change to the test's script counts from the next call on. The
  // script must therefore outlive the game, which the tests ensure by declaring it before the
  // `Game`.
  const StoreScript& script;
};

Scenario WithStore(const StoreScript& script) {
  Scenario scenario = AtLevel(3);
  // Captures the script by reference too, so pass a named script and not a temporary one.
  scenario.replaceProviders = [&script](Platform& platform) {
    Install<ScriptedStore>(platform.store, platform.dataFolder, script);
  };
  return scenario;
}

std::size_t PendingPurchases(const Game& game) {
  // Counts what the store itself has written down, independent of what the game believes. If the
  // file has no "pending" entry, the lookup yields a JSON null, whose size is 0.
  return nlohmann::json::parse(ReadFile(game.dataFolder / "store.json").value())["pending"].size();
}

bool HasBanner(Game& game) {
  return game.Look().HasText("AD");
}

void OpenShop(Game& game) {
  game.WaitAndTap("shop");
  game.Wait(0.8s);
}

// `answer` is a button of the store's sheet. Ends when the game has heard it.
void AnswerStore(Game& game, std::string_view answer) {
  // Waits for "accept" even when the answer is "close", because that button is the sign that the
  // sheet is up.
  game.WaitForButton("accept");
  game.Tap(answer);
  game.WaitUntil([&] { return !game.Look().HasPopup("LoadingPopup"); });
}

void Buy(Game& game, std::string_view button) {
  game.WaitAndTap(button);
  AnswerStore(game, "accept");
}

// The products on the page, from the top down.
std::vector<std::string> OffersInSight(Game& game) {
  std::vector<std::string> offers;
  for (const Sight::Control& button : game.Look().buttons) {
    // Cuts off the four characters of the prefix: "buy-tq_coins_1" gives "tq_coins_1". The "buy-3"
    // button of a booster popup would match as well, so call this with the shop on top.
    if (button.name.starts_with("buy-")) offers.push_back(button.name.substr(4));
  }
  return offers;
}

TEST(Shop, AConfirmedPurchaseIsGrantedShownAndReported) {
  Game game(AtLevel(3));
  OpenShop(game);
  EXPECT_EQ(game.Events("shop_open").at(0)["trigger"], "main_menu_button");
  EXPECT_THAT(OffersInSight(game),
              ElementsAre("tq_bundle_8", "tq_bundle_2", "tq_noads_4", "tq_coins_1", "tq_coins_2"));
  EXPECT_TRUE(game.Look().HasText("$ 9.99"));

  game.Tap("buy-tq_bundle_2");
  game.WaitForButton("accept");
  EXPECT_TRUE(game.Look().HasText("You will not be charged"));
  // The sheet is open but unanswered, so the balance must not have moved yet.
  EXPECT_EQ(Coins(game), 2000);
  AnswerStore(game, "accept");
  // 2000 + 12500. The stored balance is complete as soon as the answer is heard, while the screen
  // goes on counting up from 2000 below.
  EXPECT_EQ(Coins(game), 14'500);
  EXPECT_EQ(game.Store().GetInt("BoosterHintCount"), 7);
  EXPECT_EQ(game.Store().GetInt("BoosterShuffleCount"), 9);
  // The bundle contains the removal of ads, so two products are marked as owned: that one and the
  // bundle itself.
  EXPECT_EQ(game.Store().GetInt("tq_noads_4"), 1);
  EXPECT_EQ(game.Store().GetInt("tq_bundle_2"), 1);
  EXPECT_THAT(game.Look().popups, IsEmpty());

  const Seconds start = Time::Now();
  game.Wait(0.5s);
  EXPECT_THAT(game.Look().texts, testing::IsSupersetOf({"+12500", "2000"}));
  game.WaitUntil([&] { return game.Look().input; });
  // The celebration holds back input for four and a half seconds, measured from the moment the
  // store's answer was heard.
  EXPECT_NEAR((Time::Now() - start).count(), 4.5, 0.05);
  EXPECT_TRUE(game.Look().HasText("14500"));
  EXPECT_FALSE(game.Look().HasButton("no-ads"));

  const auto success = game.Events("purchase_success").at(0);
  EXPECT_EQ(success["product_id"], "tq_bundle_2");
  EXPECT_EQ(success["product_name"], "Special Bundle");
  EXPECT_EQ(success["trigger"], "shop");
  EXPECT_THAT(ReadFile(game.dataFolder / "attribution.jsonl").value(),
              testing::HasSubstr(R"("revenue":9.99,"currency":"USD")"));
  EXPECT_EQ(game.Store().GetFloat("InAppPurchaseMarketing"), 1);

  // Larger offers follow, and a smaller purchase does not take them away again.
  OpenShop(game);
  EXPECT_THAT(OffersInSight(game), ElementsAre("tq_bundle_8", "tq_bundle_5", "tq_coins_3", "tq_coins_4"));
  EXPECT_FALSE(game.Look().HasText("No Ads"));
  Buy(game, "buy-tq_bundle_8");
  EXPECT_EQ(game.Store().GetInt("PlayerBundleLevel"), 2);
  OpenShop(game);
  // The bought bundle has left the page and `tq_bundle_4` has moved up behind `tq_bundle_5`. The
  // coin packs stay as they were.
  EXPECT_THAT(OffersInSight(game), ElementsAre("tq_bundle_5", "tq_bundle_4", "tq_coins_3", "tq_coins_4"));
}

TEST(Shop, ACancelledPurchaseGrantsNothingAndLeavesTheShopOpen) {
  Game game(AtLevel(3));
  OpenShop(game);
  for (const std::string id : {"tq_noads_4", "tq_coins_1"}) {
    game.Tap("buy-" + id);
    AnswerStore(game, "close");
    game.Wait(0.5s);
    EXPECT_THAT(game.Look().popups, ElementsAre("ShopPopup"));
    // Checks both directions: the message must appear for the coins and must be absent for the
    // removal of ads.
    EXPECT_EQ(game.Look().HasText("Purchase Failed!"), id == "tq_coins_1");
    EXPECT_EQ(game.Events("purchase_fail").back()["product_id"], id);
    EXPECT_EQ(game.Events("purchase_fail").back()["fail_reason"], "UserCancelled");
  }
  // A new start would deliver a purchase that was still pending, so the balance is compared again
  // after one.
  game.Restart();
  game.WaitForButton("shop");
  EXPECT_EQ(Coins(game), 2000);
  EXPECT_EQ(game.Store().GetInt("tq_noads_4"), 0);
}

TEST(Shop, TheSecondPageHoldsEveryOfferInTheOrderForThePlayerAndReopensOnTheFirst) {
  for (const int order : {0, 3}) {
    Game game(AtLevel(3));
    // Written after the start but before the shop opens, so the offers have to be worked out at
    // the opening. In the second round `tq_bundle_2` also counts as owned and `tq_bundle_7` stands
    // in its place.
    game.Store().SetInt("PlayerBundleLevel", order);
    game.Store().SetInt("tq_bundle_2", order > 0);
    OpenShop(game);
    game.Tap("more-offers");
    game.Wait(1s);
    const std::vector<std::string> top = OffersInSight(game);
    EXPECT_EQ(top.at(1), order == 0 ? "tq_bundle_2" : "tq_bundle_7");

    game.Move({540, 1200});
    game.Scroll(-100);
    game.Wait(1s);
    EXPECT_EQ(OffersInSight(game).back(), order == 0 ? "tq_coins_6" : "tq_coins_1");
    // An id on the page that has no product behind it would leave such a line in the log.
    EXPECT_THAT(game.log.Lines(LogType::Log), testing::Not(Contains(testing::StartsWith("Invalid Product"))));

    game.Tap("close");
    OpenShop(game);
    // Tapping this again relies on the shop having come back on its first page. The comparison
    // with `top` then shows that the list is no longer scrolled to its end.
    game.Tap("more-offers");
    game.Wait(1s);
    EXPECT_EQ(OffersInSight(game), top);
  }
}

TEST(Shop, TheWelcomeBundleLastsThreeDaysFromTheFirstOpening) {
  Game game(AtLevel(3));
  // A hundred hours is longer than the three days, so the offer would be over by now if it ran
  // from the first start and not from the first opening of the shop.
  game.Restart(100h);
  OpenShop(game);
  EXPECT_TRUE(game.Look().HasText("2d 23h"));

  // `OpenShop` has already used 0.8 seconds of the 72 hours, so 5 - 0.8 = 4.2 seconds are left and
  // the display shows 4.
  game.MoveClock(72h - 5s);
  game.RunFrames();
  EXPECT_TRUE(game.Look().HasText("00:00:04"));
  EXPECT_EQ(game.Store().GetInt("tq_bundle_8"), 0);
  game.Wait(6s);
  // Running out sets the same kind of mark as a purchase, and the bundle is gone from the next
  // opening on.
  EXPECT_EQ(game.Store().GetInt("tq_bundle_8"), 1);
  game.Tap("close");
  OpenShop(game);
  EXPECT_THAT(OffersInSight(game), testing::Not(Contains("tq_bundle_8")));
}

TEST(Shop, AWelcomeBundleWhoseEndIsPastOrUnreadableIsReplacedAtTheOpening) {
  // The first value is midnight of the day on which the game's clock starts at noon, so it is
  // twelve hours past. The second can't be read as a number of ticks.
  for (const std::string& end : {std::to_string(DateTime(2027, 3, 5).Ticks()), std::string("soon")}) {
    Game game(AtLevel(3));
    game.Store().SetString("WelcomeBundleTime", end);
    OpenShop(game);
    EXPECT_THAT(OffersInSight(game),
                ElementsAre("tq_bundle_2", "tq_bundle_3", "tq_noads_4", "tq_coins_1", "tq_coins_2"));
  }
}

TEST(Shop, CoinsBoughtInALevelReachThePopupBeneathWhichThenResumesPlay) {
  for (const int isActiveBanner : {1, 0}) {
    Scenario scenario = AtLevel(7);
    // With no hints left the booster button leads to its popup, and with no coins left "buy-3"
    // leads on to the shop.
    scenario.stored.insert({{"PlayerCoin", 0}, {"BoosterHintCount", 0}});
    scenario.remoteConfig["ads_config"] = {{"isActiveBanner", isActiveBanner}};
    Game game(scenario);
    EnterLevel(game);
    game.WaitAndTap("hint");
    game.WaitAndTap("buy-3");
    EXPECT_EQ(game.Events("shop_open").at(0)["trigger"], "booster_hint_button");
    EXPECT_FALSE(HasBanner(game));

    Buy(game, "buy-tq_coins_1");
    game.WaitForButton("buy-3");
    EXPECT_THAT(game.Look().popups, ElementsAre("HintPurchasedPopup"));
    EXPECT_EQ(game.Look().state, "Break");
    EXPECT_TRUE(game.Look().HasText("2500"));
    // Closing the shop may bring back a banner that is configured, but must not turn on one that
    // is not.
    EXPECT_EQ(HasBanner(game), isActiveBanner == 1);
    EXPECT_EQ(ReferenceHolder::UIManager->BannerHidePanel().Alpha(), 1);

    game.Tap("buy-3");
    WaitForPlay(game);
    // The three hints cost 1900 of the 2500 coins.
    EXPECT_EQ(Coins(game), 600);

    for (const char* button : {"settings", "home", "quit", "shop"}) game.WaitAndTap(button);
    // The trigger follows the latest way into the shop; nothing of the booster's trigger may
    // stick.
    EXPECT_EQ(game.Events("shop_open").back()["trigger"], "main_menu_button");
  }
}

TEST(Purchases, OneCutOffByAKillIsGrantedAtTheNextStartOnce) {
  for (const int level : {3, 1}) {
    Game game(AtLevel(3));
    OpenShop(game);
    game.Tap("buy-tq_coins_1");
    // Taps without `AnswerStore`, which would wait until the game has heard the answer. The kill
    // has to come before that, as the unchanged balance confirms.
    game.WaitAndTap("accept");
    EXPECT_EQ(Coins(game), 2000);
    game.Kill();
    // At level 1 the game goes straight into the level.
    game.Store().SetInt("PlayerLevel", level);

    // The first start delivers the purchase, 2000 + 2500. The second one would show 7000 if it
    // were delivered again.
    for (int start = 0; start < 2; ++start) {
      game.Wait(8s);
      EXPECT_EQ(Coins(game), 4500);
      EXPECT_TRUE(game.Look().input);
      game.Kill();
    }
    // The events of all runs are counted together, so a second report from either start would show
    // here.
    EXPECT_EQ(game.Events("purchase_success").size(), 1u);
    EXPECT_EQ(PendingPurchases(game), 0u);
  }
}

TEST(Purchases, AGrantIsOnDiskBeforeTheStoreHearsOfItAndIsNotRepeatedIfItNeverDoes) {
  StoreScript script{.missesCompletion = true};
  Game game(WithStore(script));
  // Stays empty if the store is never told of the completion, and the comparison with 4500 then
  // fails too.
  std::optional<int> coinsOnDisk;
  script.onCompletion = [&] {
    // Opens the database file a second time, so a balance that the game holds in memory alone
    // would not be seen.
    coinsOnDisk = SqliteSettingsStore(game.dataFolder / "settings.db").GetInt("PlayerCoin");
  };
  OpenShop(game);
  Buy(game, "buy-tq_coins_1");
  EXPECT_EQ(coinsOnDisk, 4500);
  EXPECT_EQ(PendingPurchases(game), 1u);

  // The store now accepts completions, but still has the purchase on its list. At the next start
  // the game must complete it without adding another 2500 coins.
  script.missesCompletion = false;
  game.KillAndRestart();
  game.WaitForButton("shop");
  EXPECT_EQ(Coins(game), 4500);
  EXPECT_EQ(PendingPurchases(game), 0u);
}

TEST(Purchases, AProductThatTheCatalogueLacksIsLoggedAndFreesTheScreen) {
  const StoreScript script{.sellsInstead = "tq_retired"};
  Game game(WithStore(script));
  OpenShop(game);
  game.Tap("buy-tq_coins_1");
  game.Wait(1s);
  // `LoadingPopup` would be listed here if the failed purchase had left it open.
  EXPECT_THAT(game.Look().popups, ElementsAre("ShopPopup"));
  EXPECT_THAT(game.log.Lines(LogType::Error), Contains(testing::HasSubstr("tq_retired")));
  EXPECT_EQ(Coins(game), 2000);
}

TEST(Purchases, ARetryThatIsRefusedFreesTheScreenAndWorksOnceTheStoreIsBack) {
  StoreScript script;
  Game game(WithStore(script));
  game.WaitAndTap("no-ads");
  AnswerStore(game, "close");
  game.WaitForButton("retry");
  EXPECT_TRUE(game.Look().HasText("Remove Ads\n$ 3.99"));

  // The script changes before the call, so that an initialization that follows from it already
  // meets the refusal. The way back below keeps the same order.
  script.failsToInitialize = true;
  InternetManager::InternetIsBack();
  game.Tap("retry");
  game.Wait(1s);
  EXPECT_TRUE(game.Look().HasText("Connect to Internet!"));
  EXPECT_THAT(game.Look().popups, IsEmpty());
  EXPECT_THAT(
      game.log.Lines(LogType::Log),
      Contains("Purchasing failed to initialize. Reason: PurchasingUnavailable. More details: no account"));

  script.failsToInitialize = false;
  InternetManager::InternetIsBack();
  game.RunFrames(2);
  Buy(game, "no-ads");
  // The first tap on the button, the tap on "retry" and the last tap on the button: a retry is
  // reported like a tap.
  EXPECT_THAT(game.Events("no_ads_tapped"), testing::SizeIs(3));
  EXPECT_EQ(game.Events("purchase_success").at(0)["trigger"], "button");
}

TEST(NoAds, TheLevelRestsBeneathEveryStepOfThePurchaseAndThenGoesOn) {
  Game game(OnBoard({"35_1 35_2 35_3", "52_1 52_2 52_3"}, {}, 7));
  EnterLevel(game);
  const Vec2 tile = TileAt(game, {0, 0}).position;
  // Lets a step of the purchase appear and proves that the board is out of reach beneath it. The
  // state is checked at every poll and not just at the end, so play that resumes for a moment
  // between two popups fails the test.
  const auto waitAtRest = [&](std::string_view button) {
    game.WaitUntil([&] {
      EXPECT_EQ(game.Look().state, "Stop") << "before " << button;
      return game.Look().HasButton(button);
    });
    game.Wait(0.6s);
    // The position was taken before any popup opened. Pressing there would select the tile if the
    // touch came through.
    game.Press(tile);
    EXPECT_THAT(ReferenceHolder::GameManager->CurrentSelectedTiles(), IsEmpty());
    game.Release();
  };

  game.Tap("no-ads");
  waitAtRest("accept");
  game.Tap("close");
  waitAtRest("retry");
  game.Tap("close");
  WaitForPlay(game);

  // This time a shuffle ends beneath the purchase.
  game.Tap("shuffle");
  // Follows the shuffle with no wait between, so the shuffle has to finish while the level is
  // stopped and must not start it again.
  game.Tap("no-ads");
  waitAtRest("accept");
  game.Tap("close");
  waitAtRest("retry");
  game.Tap("retry");
  waitAtRest("accept");
  game.Tap("accept");
  waitAtRest("continue");
  EXPECT_THAT(game.Look().popups, ElementsAre("InAppSuccesfulPopup"));
  game.Tap("close");
  WaitForPlay(game);
  EXPECT_FALSE(game.Look().HasButton("no-ads"));
  PlayToWin(game);
}

TEST(NoAds, ClosingTheThanksClosesTheRetrySheetWithIt) {
  Game game(AtLevel(3));
  game.WaitForButton("play");
  // Both popups are spawned by hand, the retry sheet first, so that the thanks lie on top of it
  // without a real purchase.
  Ui().Spawn(Ui().ShowPopup<InAppCanceledPopup>());
  game.WaitForButton("retry");
  Ui().Spawn(Ui().ShowPopup<InAppSuccesfulPopup>());
  game.WaitForButton("continue");
  game.Tap("continue");
  game.Wait(1s);
  EXPECT_THAT(game.Look().popups, IsEmpty());
}

TEST(NoAds, ALevelThatIsLostBeneathThePurchaseStaysStopped) {
  Game game(OnBoard({"35_1 35_2 35_3", "52_1 52_2 52_3"}, {}, 3));
  EnterLevel(game);
  game.Tap("no-ads");
  // The loss comes while the store's sheet is open. Closing the purchase normally sends the level
  // on, which must not happen here: the offer to revive needs it stopped.
  ReferenceHolder::GameManager->FailedOutOfLives();
  AnswerStore(game, "close");
  game.WaitForButton("retry");
  game.Tap("close");
  game.WaitForButton("revive");
  EXPECT_EQ(game.Look().state, "Stop");
}

TEST(NoAds, RemovesEveryAdButTheRewardedOnes) {
  for (const bool isBought : {false, true}) {
    SCOPED_TRACE(isBought);
    Scenario scenario = OnBoard({"35_1 35_2 35_3", "52_1 52_2 52_3"}, {}, 7);
    scenario.hasAdBreaks = true;
    scenario.remoteConfig["ads_config"] = {
        {"isActiveAO", 1}, {"isActiveBanner", 1}, {"maxGameCountBetweenIS", 1}};
    Game game(scenario);
    OpenShop(game);
    game.Away(60s);
    game.Wait(2s);
    // An absence with the shop open must leave nothing but the shop on the screen. Nothing has
    // been bought yet in either round.
    EXPECT_THAT(game.Look().popups, ElementsAre("ShopPopup"));
    game.Tap("close");

    EnterLevel(game);
    game.WaitUntil([&] { return HasBanner(game); });
    if (isBought) {
      Buy(game, "no-ads");
      game.WaitAndTap("continue");
      WaitForPlay(game);
    }
    EXPECT_EQ(HasBanner(game), !isBought);

    game.Away(60s);
    game.Wait(2s);
    // Sixty seconds away from a running level bring an ad on the return, unless ads were removed.
    EXPECT_EQ(game.IsAdShowing(), !isBought);
    if (!isBought) game.CloseAd();
    WaitForPlay(game);
    game.Wait(3s);
    PlayToWin(game);
    game.Wait(2s);
    EXPECT_EQ(game.IsAdShowing(), !isBought);

    game.Restart();
    OpenShop(game);
    // The level just won may have changed the balance, so the reward is measured as a difference.
    const int before = Coins(game);
    game.Tap("watch-ad");
    game.WatchAd();
    EXPECT_EQ(Coins(game), before + 50);
  }
}

TEST(Gifts, OneFreeAndTenRewardedClaimsLastUntilMidnight) {
  Scenario scenario = AtLevel(3);
  // With the offset of two hours it is 23:50 for the player, ten minutes before the local
  // midnight, while the UTC date has two hours to go.
  scenario.utcNow = DateTime(2027, 3, 5, 21, 50);
  scenario.utcOffset = 2h;
  Game game(scenario);
  OpenShop(game);
  // A claim shows the new total in the shop's counter, and nothing else: no toast and no coin sound.
  game.Recorded().sounds.clear();
  game.Tap("free-gift");
  EXPECT_TRUE(game.Look().HasText("2100"));
  game.Wait(1s);
  EXPECT_FALSE(game.Look().HasText("+100 Coins"));
  EXPECT_THAT(game.Recorded().sounds, ElementsAre("button_click"));

  game.Tap("watch-ad");
  game.CloseAd();
  // An ad closed before its reward pays nothing and uses up no claim: ten more follow, which makes
  // 11 requests and 10 grants.
  EXPECT_EQ(Coins(game), 2100);
  for (int claim = 0; claim < 10; ++claim) {
    game.Tap("close");
    OpenShop(game);
    game.Tap("watch-ad");
    game.WatchAd();
    game.Wait(1s);
    ASSERT_FALSE(game.Look().HasText("+50 Coins"));
  }
  EXPECT_EQ(Coins(game), 2600);
  EXPECT_TRUE(game.Look().HasText("2600"));
  EXPECT_EQ(game.Events("rewarded_requested").size(), 11u);
  ASSERT_EQ(game.Events("rewarded_reward_granted").size(), 10u);
  EXPECT_EQ(game.Events("rewarded_reward_granted").back()["trigger"], "coin_requested");

  game.Restart();
  // Taps directly and skips the wait in `OpenShop`, so the loop sees the shop from its first
  // frames. A spent gift must not flash up even for one of them.
  game.WaitAndTap("shop");
  for (int frame = 0; frame < 90; ++frame, game.RunFrames()) {
    ASSERT_FALSE(game.Look().HasButton("free-gift") || game.Look().HasButton("watch-ad"));
  }
  EXPECT_THAT(game.Look().texts, Contains(testing::StartsWith("00:08:")));

  // Leaves less than a minute until midnight, which the wait below then crosses with the shop
  // open.
  game.MoveClock(8min);
  game.WaitForButton("free-gift", 60s);
  EXPECT_EQ(DateTime::Now().ToString("dd HH:mm"), "06 00:00");
  EXPECT_EQ(game.Store().GetInt("DailyRewardedRight"), 10);
  game.Tap("free-gift");
  game.Wait(2s);
  EXPECT_FALSE(game.Look().HasButton("free-gift"));
  // Days of the year: 5 March 2027 is 31 + 28 + 5 = 64. The claim after midnight adds 65.
  EXPECT_EQ(game.Store().GetString("DailyGiftClaimedDays"), "64,65");

  // A pause before the day's first visit does not cost its gift.
  game.Restart(24h);
  game.WaitForButton("shop");
  game.Away(5s);
  OpenShop(game);
  game.Tap("free-gift");
  // 2600 after the first day, then 100 each for the free gifts of the second and third days.
  EXPECT_EQ(Coins(game), 2800);
}

TEST(WelcomeOffer, KeepsToItsOwnRuleWhileAnotherPopupIsOpen) {
  Scenario scenario = AtLevel(30);
  scenario.hasWelcomeOffer = true;
  scenario.stored.erase("StarHuntInfoPopupSeen");
  Game game(scenario);
  game.Wait(5s);
  // Listed from the bottom to the top, which is why the loop below closes them in the reverse
  // order.
  EXPECT_THAT(game.Look().popups, ElementsAre("StarHuntPopup", "StarHuntInfoPopup", "WelcomeOfferPopup"));
  EXPECT_THAT(game.Store().GetString("LastWelcomeOfferPopupShownDate"),
              testing::StartsWith("03/05/2027 12:00:"));

  for (const char* popup : {"WelcomeOfferPopup", "StarHuntInfoPopup", "StarHuntPopup"}) {
    SCOPED_TRACE(popup);
    game.WaitAndTap("close");
    game.Wait(1s);
    EXPECT_FALSE(game.Look().HasPopup(popup));
  }
  game.WaitForButton("play");
  EXPECT_THAT(game.Look().popups, IsEmpty());
}

TEST(WelcomeOffer, ComesAtHomeEveryHalfHourUntilItIsBought) {
  Scenario scenario = AtLevel(7);
  scenario.hasWelcomeOffer = true;
  Game game(scenario);
  const auto isOfferedAfter = [&](Seconds closedFor) {
    game.Restart(closedFor);
    game.Wait(4s);
    return game.Look().HasPopup("WelcomeOfferPopup");
  };

  game.WaitAndTap("close");
  game.WaitForButton("play");
  EXPECT_THAT(game.Store().GetString("LastWelcomeOfferPopupShownDate"),
              testing::StartsWith("03/05/2027 12:00:"));
  EXPECT_FALSE(isOfferedAfter(29min));
  // 29 + 1 minutes since the offer was last seen. The start in between, which did not show it,
  // must not have begun the half hour anew.
  EXPECT_TRUE(isOfferedAfter(1min));
  EXPECT_TRUE(game.Look().HasText("$ 4.99"));

  Buy(game, "buy");
  EXPECT_EQ(Coins(game), 7000);
  EXPECT_EQ(game.Store().GetInt("tq_noads_4"), 1);
  EXPECT_EQ(game.Events("purchase_success").at(0)["trigger"], "popup");
  EXPECT_THAT(game.Look().popups, IsEmpty());
  EXPECT_FALSE(isOfferedAfter(1h));
}

}  // namespace
}  // namespace tandrel
