/*
 * Plays levels by pointer and checks the sheets that interrupt them: the offers of hearts and
 * time, the way home, the booster packs and the free shuffle. A test builds a Scenario, starts a
 * Game on it and drives it with taps, then compares what the screen shows, what the store holds
 * and which events were sent. Shared helpers bring a level to the point where its offer is up, so
 * that a test can begin with the player's answer. Singletons such as ReferenceHolder are reached
 * for state that a tap can't set up, and only while a Game is alive.
 */
#include <set>

#include "foundation/reference_holder.h"
#include "play/level_play.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/hearts/health_controller.h"
#include "puzzle/hearts/heart_ui.h"
#include "puzzle/level/game_manager.h"
#include "ui/level/game_play_screen.h"
#include "ui/level/top_bar_ui.h"
#include "ui/popups/quit_popup.h"
#include "ui/popups/settings_popup.h"
#include "ui/popups/shuffle_popup.h"
#include "ui/rewards/coin_area_controller.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

using testing::ElementsAre;

// Fruits above animals, on a level that has no Star Hunt yet.
Scenario SmallBoard() {
  // Each row is one whole category, so two links of three clear the board, while a link of two
  // leaves a stack and five tiles.
  return OnBoard({"35_1 35_2 35_3", "52_1 52_2 52_3"}, {}, 3);
}

Scenario StuckBoard() {
  // No tile has its own category beside it, not even diagonally, so there is no valid link. Each
  // category still has two tiles, which a shuffle can bring together.
  return OnBoard({"35_1 52_1 44_1 34_1", "44_2 34_2 35_2 52_2"}, {}, 3);
}

// Needs the popup to exist already and to have a "panel" node, since both lookups are dereferenced
// unchecked. Being a plain function, each instance also fits the pointer in LevelSheet.
template <std::derived_from<BasePopup> Popup>
const Node& PanelOf() {
  return *ReferenceHolder::UIManager->GetPopup<Popup>()->GetNode().Find("panel");
}

// Y grows upwards.
Rect OnScreen(const Node& node) {
  // Tile and button positions from Look() grow downwards instead, so compare the two only after a
  // FlipY.
  return node.WorldTransform().Bounds(node.LocalRect());
}

// Leaves two seconds on the clock and lets it run out by itself, so the popup comes by the level's
// own path. Waiting for play first keeps the new time from being set while the board is still
// coming in. On return the offer can be tapped.
void RunOutOfTime(Game& game) {
  WaitForPlay(game);
  GamePlayScreen::Instance()->SetDailyChallengesTimer(2);
  game.WaitForButton("revive");
}

// The coins are in the store before the level starts, and on return the offer of hearts is up and
// unanswered.
void RunOutOfHeartsWith(Game& game, int coins) {
  game.Store().SetInt("PlayerCoin", coins);
  EnterLevel(game);
  LoseAllHearts(game);
}

// Looks at the latest purchase only, so earlier ones in the same game don't disturb it. The count
// is in units of the item: 3 for three hearts, 60 for a minute.
void ExpectSpending(const Game& game, std::string_view item, int price, int count) {
  const auto events = game.Events("coin_spend");
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back()["item_name"], item);
  EXPECT_EQ(events.back()["spent_coin_amount"], price);
  EXPECT_EQ(events.back()["purchase_count"], count);
}

// The balance equals the price, so the purchase has to end at exactly 0 coins.
TEST(OutOfHearts, NineHundredCoinsBuyAllHeartsAndTheLevelCanStillBeWon) {
  Game game(SmallBoard());
  RunOutOfHeartsWith(game, 900);
  EXPECT_THAT(game.Look().popups, ElementsAre("OutOfLivesPopup"));
  EXPECT_EQ(game.Look().state, "Stop");

  game.Tap("revive");
  WaitForPlay(game);
  EXPECT_EQ(game.Store().GetInt("PlayerCoin"), 0);
  EXPECT_EQ(Hearts(), 3);
  EXPECT_TRUE(game.Look().HasButton("hint"));
  EXPECT_EQ(game.Events("ego_purchase").at(0)["type"], "coin");
  ExpectSpending(game, "ego_heart", 900, 3);

  PlayToWin(game);
  EXPECT_EQ(game.Events("level_end").back()["status"], "win");
  EXPECT_EQ(game.Events("level_end").back()["ego_heart"], 0);
}

// The purchase takes 900 coins to 0, then the level ends in one of five ways. A refund made at
// that ending or at a later start would show as a balance above 0.
TEST(OutOfHearts, HeartsBoughtWithCoinsStayPaidForHoweverTheLevelEnds) {
  const auto quit = [](Game& game) {
    for (const char* button : {"settings", "home", "quit"}) game.WaitAndTap(button);
  };
  const auto replayTutorial = [](Game& game) {
    for (const char* button : {"settings", "tutorial"}) game.WaitAndTap(button);
    // No button is waited for here; the pause lets the tutorial take over before the restart cuts
    // it off.
    game.Wait(3s);
  };
  const std::pair<const char*, void (*)(Game&)> endings[]{{"kill", [](Game& game) { game.KillAndRestart(); }},
                                                          {"tutorial", replayTutorial},
                                                          {"win", [](Game& game) { PlayToWin(game); }},
                                                          {"fail", LoseAllHearts},
                                                          {"quit", quit}};
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    Scenario scenario = SmallBoard();
    // Left by an earlier version, which paid a level cut short back.
    scenario.stored["HasUnsettledRevive"] = 1;
    Game game(scenario);
    game.Store().SetInt("PlayerCoin", 900);
    EnterLevel(game);
    LoseAllHearts(game);
    game.Tap("revive");
    WaitForPlay(game);
    EXPECT_EQ(game.Store().GetInt("PlayerCoin"), 0);
    end(game);

    // Two starts, because coins paid back at the first would be on display by then, and coins paid
    // back late would show at the second.
    for (int start = 0; start < 2; ++start) {
      game.Restart();
      game.WaitForButton("play");
      EXPECT_EQ(game.Store().GetInt("PlayerCoin"), 0);
    }
  }
}

// The hearts that show whole in the bar.
int HeartsShown() {
  int shown = 0;
  for (const Image* image : ReferenceHolder::HeartUI->GetNode().GetAll<Image>()) {
    // Counts what is drawn and not what the game holds, so that the two can disagree in a test. A
    // heart that is switched off, faded out or showing another sprite doesn't count.
    shown +=
        image->sprite == Sprite::Art("heart") && image->GetNode().IsActiveInScene() && image->Alpha() > 0;
  }
  return shown;
}

TEST(OutOfHearts, AHeartLostWhileTheBoughtOnesPopInIsNotShownAgain) {
  Game game(SmallBoard());
  RunOutOfHeartsWith(game, 900);

  // Play goes on at once, while the popup still leaves and the hearts wait to pop in.
  game.Tap("revive");
  // The wrong link has to fall into this short overlap, so the test ends here if play hasn't
  // resumed yet.
  ASSERT_EQ(game.Look().state, "Play");
  MakeWrongLink(game);
  // Long enough for the pop-in to finish. Three hearts bought less one lost is two, and a late
  // animation that still showed the third would make HeartsShown() return 3.
  game.Wait(2s);
  EXPECT_EQ(Hearts(), 2);
  EXPECT_EQ(HeartsShown(), 2);
}

// The failed purchase must change neither coins nor hearts. "Break" is the state while the shop
// lies over the offer, as opposed to "Stop" under the offer alone.
TEST(OutOfHearts, OneCoinTooFewOpensTheShopAndTheOfferStandsAfterIt) {
  Game game(SmallBoard());
  RunOutOfHeartsWith(game, 899);

  game.Tap("revive");
  game.Wait(1s);
  EXPECT_EQ(game.Store().GetInt("PlayerCoin"), 899);
  EXPECT_EQ(Hearts(), 0);
  EXPECT_EQ(game.Look().state, "Break");
  EXPECT_TRUE(game.Look().HasPopup("OutOfLivesPopup"));
  EXPECT_TRUE(game.Events("coin_spend").empty());
  EXPECT_EQ(game.Events("shop_open").at(0)["trigger"], "more_lives_button");

  // The gift turns 899 coins into 999, which covers the 900 for the hearts when the same offer is
  // tapped again.
  game.Tap("free-gift");
  game.Tap("close");
  EXPECT_EQ(game.Look().state, "Break");
  EXPECT_TRUE(game.Look().HasText("999"));
  game.Tap("revive");
  WaitForPlay(game);
  EXPECT_EQ(Hearts(), 3);
}

TEST(OutOfHearts, GivingUpOffersAnotherTryOrTheWayHome) {
  Game game(SmallBoard());
  EnterLevel(game);
  // Merges two tiles into one, which leaves five. The six counted after "try-again" therefore
  // prove that the board was built anew.
  Link(game, {{0, 0}, {1, 0}});
  LoseAllHearts(game);

  // The popup is still under the finger as it leaves.
  const Vec2 revive = game.Look().FindButton("revive")->position;
  game.Tap("close");
  // Lands where the purchase button was, while the popup is on its way out. It must not buy
  // anything, hence the empty coin_spend list below.
  game.TapAt(revive);
  game.WaitAndTap("try-again");
  WaitForPlay(game);
  EXPECT_TRUE(game.Events("coin_spend").empty());
  EXPECT_EQ(game.Look().tiles.size(), 6u);
  EXPECT_EQ(Hearts(), 3);
  EXPECT_EQ(game.Events("level_start").back()["trigger"], "try_again");

  LoseAllHearts(game);
  game.Tap("close");
  game.WaitForButton("try-again");
  game.Tap("close");
  game.WaitForButton("play");
  EXPECT_TRUE(game.Look().popups.empty());
  EXPECT_EQ(game.Store().GetInt("PlayerLevel"), 3);
  // One for each time the offer was turned down; the retry in between doesn't add another.
  EXPECT_EQ(game.Events("level_end").size(), 2u);
  EXPECT_EQ(game.Events("back_home").at(0)["trigger"], "level_end");
}

TEST(OutOfHearts, WithStarsFoundTheFirstCloseOnlyWarns) {
  Game game(SmallBoard());
  EnterLevel(game);
  // With every tile a star, the link of two below earns exactly two, which is the "+2" in the
  // warning.
  for (TileController* tile : ReferenceHolder::GridManager->Grid()) tile->SetAsStarTile(true);
  Link(game, {{0, 0}, {1, 0}});

  // The second time shows that the warning is put away again.
  for (const char* answer : {"revive", "close"}) {
    LoseAllHearts(game);
    EXPECT_TRUE(game.Look().HasText("Get more hearts and keep playing!"));
    EXPECT_FALSE(game.Look().HasText("+2"));
    // This close only swaps the offer's text for the warning, and the popup stays. The answer
    // after it then either buys hearts, which the second round needs in order to lose them again,
    // or really gives up.
    game.Tap("close");
    game.Wait(1s);
    EXPECT_FALSE(game.Look().HasText("Get more hearts and keep playing!"));
    EXPECT_TRUE(game.Look().HasText("+2"));
    game.Tap(answer);
  }
  game.WaitForButton("try-again");
}

TEST(TimeOver, CoinsBuyAMinuteAndAnotherTryStartsWithTheFullTime) {
  Game game(AtLevel(3));
  game.Store().SetInt("PlayerCoin", 900);
  EnterDailyLevel(game);
  // Taken from the start event, so the test doesn't depend on how much time the shipped level
  // gives.
  const int fullTime = game.Events("daily_level_start").at(0)["time"];
  RunOutOfTime(game);
  EXPECT_THAT(game.Look().popups, ElementsAre("DailyChallengesTimeFinishedPopup"));

  game.Tap("revive");
  game.WaitUntil([&] { return game.Look().HasButton("settings"); });
  // Checked as soon as the settings button is back.
  EXPECT_EQ(game.Look().state, "Play") << "the clock would start beneath the sheet";
  EXPECT_EQ(game.Store().GetInt("PlayerCoin"), 0);
  ExpectSpending(game, "ego_time", 900, 60);
  EXPECT_LT(game.Events("coin_spend").back()["level_no"], 0);
  game.Wait(5s);
  // Sixty seconds bought less five played, with one second of tolerance for where the tick falls.
  EXPECT_NEAR(SecondsLeft(), 55, 1);

  // The first purchase left no coins, so this time the same button leads to the shop, and closing
  // that returns to the offer.
  RunOutOfTime(game);
  game.Tap("revive");
  EXPECT_EQ(game.Events("shop_open").back()["trigger"], "more_time_button");
  game.Tap("close");
  EXPECT_THAT(game.Look().popups, ElementsAre("DailyChallengesTimeFinishedPopup"));
  game.Tap("close");
  game.WaitAndTap("try-again");
  // Read before play begins, when the clock must still be full; the check after five seconds shows
  // that it then runs.
  EXPECT_EQ(SecondsLeft(), fullTime);
  WaitForPlay(game);
  game.Wait(5s);
  EXPECT_NEAR(SecondsLeft(), fullTime - 5, 1);
}

TEST(QuitSheet, ClosingItResumesAndQuittingLeadsHome) {
  Game game(SmallBoard());
  EnterLevel(game);
  // "close" and "continue" lead back into play, which the wait at the top of the next round
  // confirms. "quit" has to come last because it leaves the level.
  for (const char* answer : {"close", "continue", "quit"}) {
    WaitForPlay(game);
    game.WaitAndTap("settings");
    game.WaitAndTap("home");
    game.WaitUntil([&] {
      // Evaluated on each poll, so a moment of play between the settings sheet and the quit sheet
      // fails the test as well.
      EXPECT_EQ(game.Look().state, "Stop");
      return game.Look().HasButton("quit");
    });
    EXPECT_TRUE(game.Events("level_end").empty());
    game.WaitAndTap(answer);
  }

  game.WaitForButton("play");
  EXPECT_TRUE(game.Look().tiles.empty());
  EXPECT_EQ(game.Events("level_end").at(0)["status"], "quit");
  EXPECT_EQ(game.Events("back_home").at(0)["trigger"], "back");
  // The default of 1 makes a key that was never written fail here too.
  EXPECT_EQ(game.Store().GetInt("IsFirstTry", 1), 0);
  EnterLevel(game);
}

// A sheet over a level, and how it is opened.
struct LevelSheet {
  const char* name;
  // Tapped in this order, each once it can be tapped.
  std::vector<const char*> opening;
  // Reachable once the sheet is up.
  const char* button;
  // Called only after the sheet is up, as PanelOf needs the popup to exist.
  const Node& (*panel)();
};

// Whether ads were removed, and when.
enum class NoAds { never, before, inTheLevel };

// Enters the level, buys the removal of ads there if asked to, opens the sheet and compares its
// top edge with that of the top row.
void ExpectToCoverTheBoard(const LevelSheet& sheet, const std::vector<std::string>& rows,
                           const Scenario& scenario, NoAds noAds) {
  Game game(scenario);
  EnterLevel(game);
  if (noAds == NoAds::inTheLevel) {
    // The banner's strip goes with the purchase.
    game.WaitAndTap("no-ads");
    game.WaitAndTap("accept");
    game.WaitAndTap("continue");
    WaitForPlay(game);
    ASSERT_EQ(game.Store().GetInt("tq_noads_4"), 1);
  }
  for (const char* button : sheet.opening) game.WaitAndTap(button);
  game.WaitForButton(sheet.button);
  game.Wait(1s);

  // The panel's position serves as its top edge, flipped to grow downwards like the tile
  // positions.
  const float sheetTop = FlipY(sheet.panel().WorldPosition()).y;
  std::set<float> rowsDown;
  for (const Sight::Tile& tile : game.Look().tiles) rowsDown.insert(tile.position.y);
  // Tiles of a row share one y, so the set has one entry per row. Fewer or more would spoil the
  // pitch, which is taken from the first two.
  ASSERT_EQ(rowsDown.size(), rows.size());
  // With rows at 700 and 860 the half pitch is 80, so the top row reaches up to 620 and the sheet
  // has to start above that.
  const float halfPitch = (*std::next(rowsDown.begin()) - *rowsDown.begin()) / 2;
  EXPECT_LT(sheetTop, *rowsDown.begin() - halfPitch) << "the top row would stick out above the sheet";
}

TEST(LevelSheets, CoverTheWholeBoardWithTheBannerOrWithout) {
  const LevelSheet sheets[] = {
      {"quit", {"settings", "home"}, "quit", PanelOf<QuitPopup>},
      {"settings", {"settings"}, "tutorial", PanelOf<SettingsPopup>},
  };
  const std::vector<std::string> boards[] = {
      {"35_1 35_2", "52_1 52_2", "44_1 44_2", "34_1 34_2"},
      {"35_1 35_2", "35_3 35_4", "52_1 52_2", "52_3 52_4", "44_1 44_2", "44_3 44_4", "34_1 34_2",
       "34_3 34_4"},
  };
  for (const LevelSheet& sheet : sheets) {
    for (const int height : {2340, 1920}) {
      for (const NoAds noAds : {NoAds::never, NoAds::before, NoAds::inTheLevel}) {
        for (const auto& rows : boards) {
          SCOPED_TRACE(testing::Message() << sheet.name << " sheet, " << height << " high, no-ads "
                                          << static_cast<int>(noAds) << ", " << rows.size() << " rows");
          Scenario scenario = OnBoard(rows);
          scenario.screenSize = {1080, height};
          // True only for ads removed beforehand. Both other cases start with ads, and one of them
          // buys the removal during the level.
          scenario.stored["tq_noads_4"] = noAds == NoAds::before;
          ExpectToCoverTheBoard(sheet, rows, scenario, noAds);
        }
      }
    }
  }
}

TEST(BoosterPacks, EachIsSoldAtItsPriceAndNotForACoinLess) {
  struct Case {
    std::string booster;
    std::string key;
    int amount;
    int price;
  };
  const Case cases[] = {
      {"hint", "BoosterHintCount", 3, 1900},        {"hint", "BoosterHintCount", 10, 5500},
      {"hint", "BoosterHintCount", 20, 8000},       {"shuffle", "BoosterShuffleCount", 3, 900},
      {"shuffle", "BoosterShuffleCount", 10, 2700}, {"shuffle", "BoosterShuffleCount", 20, 4500},
  };
  for (const Case& pack : cases) {
    // Serves both as the number of coins short and as the flag for the expected refusal: the 1900
    // pack is tried with 1900 coins, then with 1899.
    for (const int missing : {0, 1}) {
      SCOPED_TRACE(testing::Message() << pack.amount << " " << pack.booster << ", missing " << missing);
      Game game(AtLevel(7));
      // With none in stock, the booster's button leads to its packs instead of using one up.
      game.Store().SetInt(pack.key, 0);
      game.Store().SetInt("PlayerCoin", pack.price - missing);
      EnterLevel(game);
      game.WaitAndTap(pack.booster);
      game.WaitAndTap("buy-" + std::to_string(pack.amount));

      EXPECT_EQ(game.Store().GetInt(pack.key), missing ? 0 : pack.amount);
      EXPECT_EQ(game.Store().GetInt("PlayerCoin"), missing ? pack.price - 1 : 0);
      if (missing) {
        EXPECT_EQ(game.Look().state, "Break");
        EXPECT_EQ(game.Events("booster_shop_open").at(0)["booster"], pack.booster);
        EXPECT_EQ(game.Events("shop_open").at(0)["trigger"], fmt::format("booster_{}_button", pack.booster));
      } else {
        WaitForPlay(game);
        EXPECT_TRUE(game.Look().HasText(std::to_string(pack.amount)));
        ExpectSpending(game, pack.booster, pack.price, pack.amount);
      }
    }
  }
}

TEST(LevelPopups, TheirCoinCounterOpensNothing) {
  struct Case {
    const char* popup;
    void (*open)(Game&);
  };
  const Case cases[] = {
      {"OutOfLivesPopup", [](Game& game) { LoseAllHearts(game); }},
      {"DailyChallengesTimeFinishedPopup", [](Game& game) { RunOutOfTime(game); }},
      {"HintPurchasedPopup", [](Game& game) { game.WaitAndTap("hint"); }},
      {"ShufflePurchasedPopup", [](Game& game) { game.WaitAndTap("shuffle"); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.popup);
    Game game(AtLevel(7));
    game.Store().SetInt("BoosterHintCount", 0);
    game.Store().SetInt("BoosterShuffleCount", 0);
    // An amount that can be recognised on the counter and that pays for none of the offers.
    game.Store().SetInt("PlayerCoin", 10);
    const bool isDaily = std::string_view(each.popup).starts_with("Daily");
    isDaily ? EnterDailyLevel(game) : EnterLevel(game);
    each.open(game);
    game.Wait(1s);
    ASSERT_THAT(game.Look().popups, ElementsAre(each.popup));
    const auto counter = ReferenceHolder::UIManager->coinArea;
    ASSERT_TRUE(counter);
    EXPECT_TRUE(game.Look().HasText("10"));

    // The counter isn't looked up as a button, so its world position is flipped into pointer
    // coordinates and tapped directly.
    game.TapAt(FlipY(counter->GetNode().WorldPosition()));
    game.Wait(1s);
    EXPECT_THAT(game.Look().popups, ElementsAre(each.popup));
    EXPECT_TRUE(game.Events("shop_open").empty());
    // An opened shop would have turned this into "Break".
    EXPECT_EQ(game.Look().state, "Stop");
  }
}

TEST(FreeShuffle, AStuckBoardIsShuffledForNothingAndPlayGoesOn) {
  Game game(StuckBoard());
  game.Store().SetInt("BoosterShuffleCount", 2);
  EnterLevel(game);
  // Only a released chain is judged: a tap beside the tiles finds nothing stuck.
  game.TapAt(TileAt(game, {0, 1}).position + Vec2{0, 300});
  game.Wait(2s);
  EXPECT_EQ(game.Store().GetInt("IsFirstTry", 1), 1);
  // A tap on a tile is a chain of one: releasing it links nothing but does have the board judged.
  game.TapAt(TileAt(game, {0, 0}).position);

  game.WaitUntil([&] {
    EXPECT_TRUE(game.Look().HasButton("settings"));
    return game.Look().HasPopup("ShufflePopup");
  });
  EXPECT_EQ(game.Look().state, "Stop");
  WaitForPlay(game);
  EXPECT_TRUE(ReferenceHolder::GridManager->IsThereValidMove());
  EXPECT_TRUE(game.Look().HasButton("settings"));
  // The two in stock are untouched, so the shuffle was free.
  EXPECT_EQ(game.Store().GetInt("BoosterShuffleCount"), 2);
  EXPECT_EQ(game.Store().GetInt("IsFirstTry", 1), 0);
}

TEST(FreeShuffle, ItsPanelStaysBelowTheLinkAreaAllThroughItsBounce) {
  for (const int height : {2340, 1920}) {
    SCOPED_TRACE(testing::Message() << height << " high");
    Scenario scenario = StuckBoard();
    scenario.screenSize = {1080, height};
    Game game(scenario);
    EnterLevel(game);
    game.TapAt(TileAt(game, {0, 0}).position);

    const ShufflePopup& popup = *ReferenceHolder::UIManager->GetPopup<ShufflePopup>();
    float highest = -1;
    game.WaitUntil([&] {
      if (popup.IsVisible()) highest = std::max(highest, OnScreen(PanelOf<ShufflePopup>()).max.y);
      // A positive value means that the panel has been seen, so the wait doesn't end before the
      // popup appears. From then on the highest top edge is kept until it is gone, which includes
      // the peak of the bounce.
      return highest > 0 && !popup.IsVisible();
    });
    EXPECT_LT(highest, OnScreen(GamePlayScreen::Instance()->view.topBar.view.linkArea).min.y);
  }
}

TEST(FreeShuffle, DoesNotFollowTheLinkThatTakesTheLastHeart) {
  Game game(StuckBoard());
  EnterLevel(game);
  while (Hearts() > 1) HealthController::Instance()->DecreaseHealth();
  // Takes the last heart on a board that is still stuck, so the offer of hearts and the free
  // shuffle both have a reason to come. Only the offer may.
  MakeWrongLink(game);

  game.Wait(3s);
  EXPECT_THAT(game.Look().popups, ElementsAre("OutOfLivesPopup"));
  EXPECT_THAT(game.Recorded().sounds, testing::Not(testing::Contains("shuffle")));
}

}  // namespace
}  // namespace tandrel
