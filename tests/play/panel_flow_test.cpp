/*
 * Plays a simulated game by taps and waits and checks where each way out of a level leads: to the
 * next level, to home or to the calendar. A test builds a Game from a Scenario, moves it on with
 * the level helpers, then compares the screen with the stored values and the logged events. The
 * later tests stay on the home screen and cover its tabs, its entry animation and its top row. The
 * screen changes over frames, so a test waits for a button or text before it judges the rest.
 */
#include "monetisation/ads/ads_manager.h"
#include "play/level_play.h"
#include "ui/home/home_panel_animation_manager.h"

namespace tandrel {
namespace {

// Keeps the order in which Events returns them, so one ElementsAre checks both the number of
// events and their order.
std::vector<std::string> Triggers(const Game& game, std::string_view event) {
  std::vector<std::string> triggers;
  for (const auto& params : game.Events(event)) triggers.push_back(params["trigger"]);
  return triggers;
}

// Waits for the button so that the caller can read the win screen at once. Tests that look at
// earlier moments call PlayToWin alone.
void WinLevel(Game& game) {
  PlayToWin(game);
  game.WaitForButton("next");
}

TEST(PanelFlow, ANewPlayerSkipsHomeAndPlaysLevelAfterLevel) {
  Game game(AtLevel(1));
  game.WaitUntil([&] {
    // Sits inside the polled condition, so a play button that shows only briefly before the first
    // board also fails the test.
    EXPECT_FALSE(game.Look().HasButton("play"));
    return !game.Look().tiles.empty();
  });

  for (int level = 1; level <= 2; ++level) {
    WaitForPlay(game);
    EXPECT_TRUE(game.Look().HasText("Level " + std::to_string(level)));
    WinLevel(game);
    EXPECT_TRUE(game.Look().HasText(std::to_string(level) + " of 4"));
    // Level 1 leads on to level 2 without a stop, while level 2 is left for home, where level 3 is
    // next.
    game.WaitAndTap(level == 1 ? "next" : "home");
  }

  game.WaitForButton("play");
  EXPECT_TRUE(game.Look().HasText("Level 3"));
  EnterLevel(game);
  // Level 1 starts by itself, level 2 from the win screen and level 3 from the play button. Only
  // the win of level 2 went home, hence the single back_home.
  EXPECT_THAT(Triggers(game, "level_start"), testing::ElementsAre("main", "level_win", "main"));
  EXPECT_THAT(Triggers(game, "back_home"), testing::ElementsAre("level_end"));
  EXPECT_TRUE(game.Events("progress_gift_claim").empty());
}

TEST(PanelFlow, TheGiftIsGrantedOnceWhenTheWinScreenAppearsAndThenComesOutOfItsBox) {
  Game game(AtLevel(4));
  // Starting from 7 makes one grant read 8 and a repeated one 9.
  game.Store().SetInt("BoosterHintCount", 7);
  EnterLevel(game);
  PlayToWin(game);

  game.WaitUntil([&] { return game.Look().HasText("COMPLETED"); });
  // The hint is already stored when the title shows, before the "+1" appears, so the grant does
  // not depend on the animation being watched.
  EXPECT_EQ(game.Store().GetInt("BoosterHintCount"), 8);
  game.WaitUntil([&] { return game.Look().HasText("+1"); });
  EXPECT_TRUE(game.Look().HasText("4 of 4"));
  EXPECT_EQ(game.Recorded().sounds.back(), "gift_open");

  game.Tap("next");
  game.WaitUntil([&] { return !game.Look().HasText("COMPLETED"); });
  EXPECT_EQ(game.Store().GetInt("BoosterHintCount"), 8);
  const auto claims = game.Events("progress_gift_claim");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0]["level_no"], 4);
  EXPECT_EQ(claims[0]["reward_content"], R"({"reward":{hint}, "count":{1}})");
}

TEST(PanelFlow, TheGiftIsGrantedExactlyOnceWheneverTheGameIsKilledAfterTheWin) {
  // The kill comes right after the win, or two or three seconds into what follows it.
  for (const Seconds played : {0.0s, 2.0s, 3.0s}) {
    SCOPED_TRACE(played.count());
    Game game(AtLevel(4));
    game.Store().SetInt("BoosterHintCount", 7);
    EnterLevel(game);
    PlayToWin(game);
    game.Wait(played);

    // The first restart shows that the gift was not lost, the second that starting again does not
    // grant it anew.
    for (int start = 0; start < 2; ++start) {
      game.KillAndRestart();
      game.WaitForButton("play");
      EXPECT_EQ(game.Store().GetInt("BoosterHintCount"), 8);
    }
    const auto claims = game.Events("progress_gift_claim");
    ASSERT_EQ(claims.size(), 1u);
    // The claim names the level that was won, whichever run of the game logged it.
    EXPECT_EQ(claims[0]["level_no"], 4);
    EXPECT_EQ(claims[0]["level_name"], game.Events("level_start").at(0)["level_name"]);
  }
}

TEST(PanelFlow, OnTheLevelThatUnlocksTheStarHuntTheWayOnLeadsHome) {
  Scenario scenario = AtLevel(4);
  // With the flag gone the star hunt's popup counts as unseen, and this win leads home instead of
  // to level 5.
  scenario.stored.erase("StarHuntInfoPopupSeen");
  Game game(scenario);
  EnterLevel(game);
  WinLevel(game);

  EXPECT_TRUE(game.Look().HasText("Continue"));
  game.Tap("next");
  // Gives a level started by mistake the time to lay out its tiles, which the last check would
  // then find.
  game.Wait(2s);
  EXPECT_THAT(Triggers(game, "back_home"), testing::ElementsAre("level_end"));
  EXPECT_TRUE(game.Look().tiles.empty());
}

TEST(PanelFlow, ALevelThatCannotBeBuiltSendsThePlayerHome) {
  const TempFolder withoutLevels;
  for (const auto& entry : std::filesystem::directory_iterator(ShippedResourceFolder())) {
    const auto name = entry.path().filename();
    // Links every shipped resource except the levels, so the level is the one thing that fails to
    // load.
    if (name != "Levels") std::filesystem::create_symlink(entry, withoutLevels / name);
  }
  Scenario scenario = AtLevel(3);
  scenario.resourceFolder = withoutLevels.Path();
  Game game(scenario);
  game.AllowExceptions();
  game.WaitAndTap("play");
  game.WaitUntil([&] { return game.Look().HasText("This level can't be loaded."); });

  game.WaitForButton("play");
  EXPECT_EQ(game.Store().GetInt("PlayerLevel"), 3);
}

TEST(PanelFlow, AWonDailyLevelReturnsToTheCalendarAndIsNotPlayedAgainFromHome) {
  Game game(AtLevel(3));
  EnterDailyLevel(game);
  EXPECT_THAT(Triggers(game, "daily_level_start"), testing::ElementsAre("daily_main"));
  PlayToWin(game);

  game.WaitForButton("tab-home");
  EXPECT_FALSE(game.Look().HasButton("play"));
  // A daily level is logged with a negative number, which keeps it apart from the main levels; the
  // main progress stays at 3.
  EXPECT_LT(game.Events("back_home").at(0)["level_no"], 0);
  EXPECT_EQ(game.Store().GetInt("PlayerLevel"), 3);

  game.Tap("tab-home");
  game.WaitForButton("play");
  game.WaitAndTap("play-daily");
  // After the win this button must lead to the calendar: even after two seconds there is neither a
  // board nor the play button of home.
  game.Wait(2s);
  EXPECT_TRUE(game.Look().tiles.empty());
  EXPECT_FALSE(game.Look().HasButton("play"));

  game.WaitAndTap("tab-home");
  game.WaitForButton("play");
  game.Tap("tab-daily");
  game.WaitAndTap("day-2");
  EnterDailyLevel(game);
  // Day 2 is logged as year, month and day without separators, and the trigger tells a start from
  // the calendar from one at home.
  EXPECT_EQ(game.Events("daily_level_start").back()["level_date"], "20270302");
  EXPECT_EQ(Triggers(game, "daily_level_start").back(), "daily_scene");
}

TEST(PanelFlow, AWayHomeAsksForNoAdBehindAnotherAndClearsTheAdFlagOnlyAsTheLevelScreenGoes) {
  struct WayHome {
    const char* name;
    // Stops one tap short of leaving, so that the test can count the ad requests and set the flag
    // just before the way home begins.
    void (*reachLastTap)(Game&);
    const char* lastTap;
  };
  const WayHome kWaysHome[] = {
      {"quit",
       [](Game& game) {
         for (const char* button : {"settings", "home"}) game.WaitAndTap(button);
       },
       "quit"},
      {"failed",
       [](Game& game) {
         LoseAllHearts(game);
         game.Tap("close");
         game.WaitForButton("try-again");
       },
       "close"},
  };
  for (const WayHome& way : kWaysHome) {
    SCOPED_TRACE(way.name);
    Game game(AtLevel(3));
    EnterLevel(game);
    way.reachLastTap(game);
    const std::size_t asked = game.Events("interstitial_permission").size();

    AdsManager::isComingFromAds = true;
    game.WaitAndTap(way.lastTap);
    game.WaitUntil([&] { return game.Look().tiles.empty(); });
    // The flag must outlast the board and be cleared by the time home offers its play button.
    EXPECT_TRUE(*AdsManager::isComingFromAds);
    game.WaitForButton("play");
    EXPECT_FALSE(*AdsManager::isComingFromAds);
    EXPECT_EQ(game.Events("interstitial_permission").size(), asked);
  }
}

TEST(HomePanel, TabsReportEachChangeOnceAndSettleAfterQuickTaps) {
  Scenario scenario = AtLevel(3);
  scenario.stored["leaderboard_name_key"] = "Quill";
  Game game(scenario);
  game.WaitForButton("tab-leaderboard");
  const Vec2 playPosition = game.Look().FindButton("play")->position;

  // Home is already open, so these five quick taps hold only two real changes, one to each of the
  // other tabs.
  for (const char* tab : {"tab-home", "tab-daily", "tab-daily", "tab-leaderboard", "tab-leaderboard"})
    game.Tap(tab);
  game.Wait(1s);
  EXPECT_FALSE(game.Look().HasButton("play"));
  EXPECT_EQ(game.Events("daily_challenge_scene").size(), 1u);
  EXPECT_EQ(game.Events("leaderboard_scene").size(), 1u);

  game.Tap("tab-home");
  game.WaitForButton("play");
  EXPECT_NEAR(Length(game.Look().FindButton("play")->position - playPosition), 0, 1);
}

TEST(HomePanel, EveryEntryGrowsThePlayButtonWithItsCaptionAndEndsWhereTheFirstOneDid) {
  Game game(AtLevel(3));
  // The banner of a level names the daily challenge too.
  const auto expectCaptionAsTheCardsComeIn = [&] {
    game.WaitUntil([&] {
      const Sight sight = game.Look();
      // The second text rules out the level's banner, so the wait ends on the card at home.
      return sight.HasText("Daily Challenge") && !sight.HasText("A new puzzle every day");
    });
    game.Wait(0.05s);
    EXPECT_TRUE(game.Look().HasText("Level 3"));
  };
  const auto restingPlaces = [&] {
    game.WaitForButton("play");
    std::vector<Vec2> places;
    const Sight sight = game.Look();
    for (const char* button : {"play", "quests", "play-daily", "settings", "tab-home"}) {
      const Sight::Control* control = sight.FindButton(button);
      // A missing button gets a place of its own, so one that is there on some entries only shows
      // up as a difference.
      places.push_back(control ? control->position : Vec2{-1, -1});
    }
    return places;
  };

  expectCaptionAsTheCardsComeIn();
  const std::vector<Vec2> first = restingPlaces();
  for (int trip = 0; trip < 2; ++trip) {
    SCOPED_TRACE(trip);
    EnterLevel(game);
    QuitLevel(game);
    game.WaitUntil([&] { return game.Look().tiles.empty(); });
    expectCaptionAsTheCardsComeIn();
    // Compared exactly, so even a small drift from one entry to the next fails.
    EXPECT_EQ(restingPlaces(), first);
  }
}

TEST(HomePanel, TheNoAdsButtonIsOfferedOnlyUntilItIsBought) {
  for (const int isOwned : {0, 1}) {
    Game game(AtLevel(3));
    game.Store().SetInt("tq_noads_4", isOwned);
    // The absence of the other button means something only once the top row is there.
    game.WaitForButton("settings");
    EXPECT_EQ(game.Look().HasButton("no-ads"), !isOwned);
  }
}

TEST(HomePanel, TheTopRowKeepsClearOfANotch) {
  // The row moves down in steps: insets of 50 and 99 both rest at -170, while 120 moves it on to
  // -180.
  for (const auto [inset, y] : {std::pair{0.0f, -100}, {30, -140}, {50, -170}, {99, -170}, {120, -180}}) {
    EXPECT_EQ(TopButtonRestY(inset), y) << inset;
  }
}

}  // namespace
}  // namespace tandrel
