/*
 * Plays the star hunt on small boards with a known number of stars: levels are won, the stars
 * climb a ladder of gifts, and the tests compare the home card, the stored progress, the events
 * and the log. `Hunting` writes the ladder into the remote config and `EndIn` writes the ends of
 * the week and of prime time in the form the game stores. Both have to be in the scenario before
 * the `Game` is built. Most waits are a little over a second because the countdowns are redrawn
 * once a second, and jumps of the clock become visible at the next tick.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "foundation/color_helper.h"
#include "foundation/reference_holder.h"
#include "liveops/live_ops_manager.h"
#include "liveops/star_hunt/star_hunt_ops_ui.h"
#include "liveops/star_hunt/star_hunt_popup.h"
#include "play/level_play.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/board/tile_controller.h"
#include "ui/home/home_screen_controller.h"
#include "ui/ui_manager.h"

namespace tandrel {
namespace {

using namespace std::chrono;
using nlohmann::json;

// High enough for the hunt to be unlocked, which by default happens at level 5. `Hunting` names
// the board of this level literally as "Level_6", so the two must change together.
constexpr int kLevel = 6;
// Three tiles hold exactly three stars.
const std::vector<std::string> kThreeStars{"35_1 35_2 35_3"};

// One row of the ladder: the stars it costs, the gifts as a comma-separated list, and an amount
// that applies to each gift of the list. For a doubler the amount is in minutes.
struct Step {
  int target;
  std::string gift;
  int amount;
};

// Every level from `kLevel` on has three stars.
Scenario Hunting(const std::vector<Step>& ladder) {
  Scenario scenario = OnBoard(kThreeStars, {}, kLevel);
  // Taken as a copy, then written under the next five levels, `Level_7` to `Level_11`. A test can
  // so win six levels in a row with three stars in each.
  const json board = scenario.remoteConfig["Level_6"];
  for (int level = kLevel + 1; level < kLevel + 6; ++level) {
    scenario.remoteConfig["Level_" + std::to_string(level)] = board;
  }
  json& rows = scenario.remoteConfig["star_hunt_gifts"] = json::array();
  for (const Step& step : ladder) {
    // The ids count from 1, since the size is read before the row is added.
    rows.push_back({{"reward_id", rows.size() + 1},
                    {"target", step.target},
                    {"gift", step.gift},
                    {"amount", step.amount}});
  }
  return scenario;
}

// The game keeps its ends in local time, hence the offset: set `utcOffset` before calling this.
// The span counts from the start of the scenario, and a negative one gives an end that is already
// past.
std::string EndIn(const Scenario& scenario, TimeSpan span) {
  return std::to_string((scenario.utcNow + scenario.utcOffset + span).Ticks());
}

int Stored(Game& game, std::string_view key) {
  return game.Store().GetInt(key, 0);
}

// Reads the live grid, so a level has to be loaded.
auto StarTiles() {
  return std::ranges::count_if(ReferenceHolder::GridManager->Grid(), &TileController::IsStarTile);
}

// In rows of the ladder, from the middle of the lowest.
float RailFill() {
  const Node& popup = ReferenceHolder::UIManager->GetPopup<StarHuntPopup>()->GetNode();
  return popup.GetAll<ScrollView>().at(0)->Content().GetAll<Slider>().at(0)->Value();
}

// The node's own rectangle carried into world space, so that nodes with different parents can be
// compared.
Rect Bounds(const Node& node) {
  return node.WorldTransform().Bounds(node.LocalRect());
}

// How much of the lower right quarter of the step's gift its amount hides; the doubler shows its x2 there.
float HiddenCornerOfGift() {
  const StarHuntStepBar& step = StarHuntOpsUI::Instance()->StepBar();
  const Rect gift = Bounds(step.giftIcon.GetNode());
  const Rect corner{{gift.Center().x, gift.min.y}, {gift.max.x, gift.Center().y}};
  return corner.Intersection(Bounds(*step.giftAmount.GetNode().Parent())).Height() / corner.Height();
}

// Starts at home and ends when the play button is back, by which time a step that was reached has
// been claimed.
void WinAndGoHome(Game& game) {
  EnterLevel(game);
  PlayToWin(game);
  game.WaitAndTap("next");
  game.WaitForButton("play");
}

// A macro, so that a failure names the line of the test and not that of a helper. The JSON of the
// screen is built just for a failure.
#define EXPECT_TEXT(game, text) EXPECT_TRUE((game).Look().HasText(text)) << (game).Look().ToJson()

// The wins pay for the ladder exactly. 3 stars cover the 2 of the first step and leave 1; 1 + 3
// cover the 4 of the second; 6 doubled stars cover the 5 of the third and leave 1; 1 + 3 cover the
// 4 of the box. Changing a target shifts the later checks.
TEST(StarHunt, AWeekWithClaimedStepsAndPrimeTime) {
  Scenario scenario = Hunting(
      {{2, "coin", 50}, {4, "doubler", 10}, {5, "doubler", 5}, {4, "hint,shuffle", 2}, {50, "coin", 9}});
  scenario.utcOffset = hours(3);
  Game game(scenario);
  game.WaitForButton("play");
  game.Wait(1.1s);
  EXPECT_TEXT(game, "6d 23h");
  EXPECT_TEXT(game, "0/2");

  WinAndGoHome(game);
  EXPECT_EQ(Stored(game, "PlayerCoin"), 2050);
  EXPECT_TEXT(game, "1/4");
  EXPECT_TEXT(game, "10m");
  EXPECT_LT(HiddenCornerOfGift(), 0.1f);
  EXPECT_TEXT(game, "Progress: 1/5");
  EXPECT_EQ(game.Events("stars_collected").at(0)["star_count"], 3);

  game.Restart(days(2));
  WinAndGoHome(game);
  // The second step starts prime time of 10 minutes, and the few seconds of tolerance cover the
  // way home.
  const std::int64_t primeEnd = std::stoll(game.Store().GetString("StarHuntOpsPrime", ""));
  EXPECT_NEAR(WholeSeconds(DateTime::FromTicks(primeEnd) - DateTime::Now()), 600, 5);

  // Prime time outlasts a kill, doubles the stars, and is lengthened by the next doubler.
  game.KillAndRestart();
  WinAndGoHome(game);
  EXPECT_EQ(game.Events("stars_collected").at(2)["star_count"], 6);
  // Compared to the tick: the five minutes are added to the old end and not to the present time,
  // so nothing is lost or won by the time between.
  EXPECT_EQ(std::stoll(game.Store().GetString("StarHuntOpsPrime", "")), primeEnd + TimeSpan(5min).count());
  const auto showsPrimeTime = [&] {
    return std::ranges::any_of(game.Look().texts, [](const auto& text) { return text.starts_with("14:"); });
  };
  EXPECT_TRUE(showsPrimeTime());

  // It runs out in the middle of a level.
  EnterLevel(game);
  // A little under 15 minutes were left, so this passes the end.
  game.MoveClock(15min);
  game.Wait(1.1s);
  // The fallback "?" tells a key that was emptied from one that is missing.
  EXPECT_EQ(game.Store().GetString("StarHuntOpsPrime", "?"), "");
  // The fallbacks are what a player owns before either count has been stored.
  const int hints = game.Store().GetInt("BoosterHintCount", 1);
  const int shuffles = game.Store().GetInt("BoosterShuffleCount", 3);
  PlayToWin(game);
  game.WaitForButton("next");
  // Three stars again and not six, as prime time is over; the ad would triple them to nine.
  EXPECT_TEXT(game, "Get +3");
  EXPECT_TEXT(game, "Get +9");
  // The win screen hands out boosters of its own. They are counted apart, so that the box can be
  // checked for exactly 2 hints and 2 shuffles.
  const int winScreenGifts =
      Stored(game, "BoosterHintCount") + Stored(game, "BoosterShuffleCount") - hints - shuffles;
  game.Tap("next");
  // A kill while the box opens loses nothing that was in it.
  game.WaitUntil([&] { return Stored(game, "GiftLevel") == 4; });
  game.KillAndRestart();
  EXPECT_EQ(Stored(game, "BoosterHintCount") + Stored(game, "BoosterShuffleCount"),
            hints + shuffles + winScreenGifts + 4);
  // The fourth claim of the test. The event numbers its steps from 1.
  const json box = game.Events("star_hunt_reward_claim").at(3);
  EXPECT_EQ(box["reward_type"], "hint,shuffle");
  EXPECT_EQ(box["amount"], 2);
  EXPECT_EQ(box["step"], 4);

  game.WaitForButton("play");
  // Together with the two days away this passes the seven days of the hunt. The card says so, but
  // the ladder stays until home is entered again.
  game.MoveClock(days(5));
  game.Wait(1.1s);
  EXPECT_TEXT(game, "Finished");
  EnterLevel(game);
  EXPECT_EQ(StarTiles(), 0);
  QuitLevel(game);
  game.WaitForButton("play");
  EXPECT_TEXT(game, "Progress: 0/5");
  game.Wait(1.1s);
  EXPECT_TEXT(game, "6d 23h");
}

TEST(StarHunt, AStarTileWearsTheStarOfItsCardsColour) {
  Game game(Hunting({{20, "coin", 50}}));
  EnterLevel(game);
  TileController& tile = ReferenceHolder::GridManager->Grid().At(0, 0);
  // Looks the image up at each call, so it gives the sprite worn at that moment.
  const auto star = [&] { return tile.GetNode().Find("Star")->Get<Image>()->sprite.name; };

  tile.SetAsStarTile(true);
  EXPECT_EQ(star(), "star_tile_default");
  // Linking in the default colour puts on the selection star, from which the categories' colours
  // are then tried one after the other.
  tile.ConnectToLink(TileController::DefaultColor());
  EXPECT_EQ(star(), "star_tile_selection");
  const std::pair<ColorTypes, std::string> categoryStars[]{
      {ColorTypes::Orange, "star_tile_orange"}, {ColorTypes::Green, "star_tile_green"},
      {ColorTypes::Pink, "star_tile_pink"},     {ColorTypes::Blue, "star_tile_blue"},
      {ColorTypes::Purple, "star_tile_purple"}, {ColorTypes::SkyBlue, "star_tile_sky_blue"},
      {ColorTypes::Yellow, "star_tile_yellow"}, {ColorTypes::Brown, "star_tile_brown"},
      {ColorTypes::Red, "star_tile_red"},
  };
  for (const auto& [type, name] : categoryStars) {
    tile.SetOutlineColor(ColorHelper::GetColor(type));
    EXPECT_EQ(star(), name);
  }

  // A colour that is not in the table stops at `Default` while the coloured card shows, and else finds
  // nothing.
  const Color unknown = Color::Hex(0x12ab56);
  tile.SetOutlineColor(unknown);
  EXPECT_EQ(star(), "star_tile_selection");
  // Out of the link the tile falls back to its plain star. The same unknown colour now finds no
  // entry, leaves the star alone and is logged.
  tile.DisconnectFromLink();
  EXPECT_EQ(star(), "star_tile_default");
  tile.SetOutlineColor(unknown);
  EXPECT_EQ(star(), "star_tile_default");
  EXPECT_THAT(game.log.Lines(LogType::Log), testing::Contains("NO RESULT FOR #12ab56"));

  // A hinted card keeps its category's colour, and its star follows the chain.
  tile.SetHintStatus();
  tile.SetOutlineColor(TileController::DefaultColor());
  EXPECT_EQ(star(), "star_tile_selection");
  // The outline ignored the default colour while the star followed it, so the two are checked
  // apart.
  EXPECT_EQ(tile.GetOutlineColor(), tile.CategoryColor());
}

TEST(StarHunt, UnlocksAtItsLevelAndIntroducesItselfOnce) {
  Scenario scenario = OnBoard(kThreeStars, {}, 4);
  // Marks the introduction as not yet seen, which this test needs and others leave alone.
  scenario.stored["StarHuntInfoPopupSeen"] = 0;
  Game game(scenario);
  game.WaitForButton("play");
  // The locked card names the level that opens it. The player stands at level 4, so winning this
  // one is enough.
  EXPECT_TEXT(game, "LEVEL 5");
  EnterLevel(game);
  EXPECT_EQ(StarTiles(), 0);
  PlayToWin(game);
  game.WaitAndTap("next");

  game.WaitForButton("close");
  // Waits for input too, as a tap while the popup is still coming in could be lost.
  game.WaitUntil([&] { return game.Look().input && game.Look().HasPopup("StarHuntInfoPopup"); });
  game.WaitAndTap("close");
  game.WaitForButton("info");
  game.Wait(0.3s);
  game.Tap("close");
  game.WaitAndTap("star-hunt");
  game.Wait(2s);
  // Opened by hand the second time, the hunt comes without its introduction.
  EXPECT_EQ(game.Look().popups, std::vector<std::string>{"StarHuntPopup"});
  // Counts the introduction that came by itself, since the test never taps "info".
  EXPECT_EQ(game.Events("star_hunt_info_clicked").size(), 1u);

  game.Restart();
  EnterLevel(game);
  EXPECT_GE(StarTiles(), 3);
}

TEST(StarHunt, UnlockedFromTheStartItIntroducesItselfOverTheFirstLevelWhichPlaysOnOnceBothAreClosed) {
  Scenario scenario = AtLevel(1);
  scenario.stored.erase("StarHuntInfoPopupSeen");
  scenario.remoteConfig["star_hunt_unlock_level"] = 1;
  Game game(scenario);
  game.WaitUntil([&] {
    const Sight sight = game.Look();
    return sight.input && sight.popups == std::vector<std::string>{"StarHuntPopup", "StarHuntInfoPopup"};
  });
  // Tiles on the board and no play button: the popups lie over the level and not over home.
  EXPECT_FALSE(game.Look().tiles.empty());
  EXPECT_FALSE(game.Look().HasButton("play"));

  game.Tap("close");
  game.WaitUntil([&] { return game.Look().popups == std::vector<std::string>{"StarHuntPopup"}; });
  game.WaitAndTap("close");
  WaitForPlay(game);
  // The level was loaded with the hunt already unlocked, so it has to carry stars although the
  // introduction came on top.
  EXPECT_GE(StarTiles(), 1);
  PlayToWin(game);
  game.WaitForButton("next");
  EXPECT_EQ(game.Store().GetInt("PlayerLevel"), 2);
}

TEST(StarHunt, AnAdTriplesTheStars) {
  Game game(Hunting({{20, "coin", 50}}));
  EnterLevel(game);
  PlayToWin(game);
  game.WaitAndTap("watch-ad");
  game.WaitUntil([&] { return game.Look().HasText("Reward earned!"); });
  // They fly in at once, while the ad is still up.
  game.WaitUntil([&] { return std::ranges::count(game.Recorded().sounds, "star_collect") > 0; }, 3s);
  // Proves the order: the stars were collected before the ad was closed. After that the game goes
  // home with no tap on "next".
  EXPECT_TRUE(game.IsAdShowing());
  game.CloseAd();
  game.WaitForButton("play");
  EXPECT_TEXT(game, "9/20");
  const std::vector<json> collected = game.Events("stars_collected");
  // One event with the tripled count, 3 x 3 = 9, and not a second one for the extra stars. The
  // index below needs it to exist.
  ASSERT_EQ(collected.size(), 1u);
  EXPECT_EQ(collected[0]["star_count"], 9);
  EXPECT_EQ(collected[0]["multiplier"], 3);
}

TEST(StarHunt, StarsWonAfterTheEndGoIntoTheOldLadder) {
  Game game(Hunting({{2, "coin", 50}, {9, "hint", 1}}));
  EnterLevel(game);
  // Eight days pass the week while the level is open, so the stars are won when the hunt is
  // already over.
  game.MoveClock(days(8));
  game.Wait(2s);
  WinAndGoHome(game);
  EXPECT_EQ(Stored(game, "PlayerCoin"), 2050);
  // 2 of the 3 stars paid for the first old step. The third is not carried over: the new ladder
  // begins at 0 of 2.
  EXPECT_TEXT(game, "Progress: 0/2");
  EXPECT_TEXT(game, "0/2");
  game.Wait(1.1s);
  EXPECT_TEXT(game, "6d 23h");
}

TEST(StarHunt, TheLastStepCompletesItUntilTheNextHomeEntry) {
  // The second gift list holds a name that stands for no gift and an empty entry after the last
  // comma. Both are passed over and the coins still arrive.
  Game game(Hunting({{1, "doubler", 5}, {1, "mystery,coin,", 70}}));
  WinAndGoHome(game);
  game.Wait(2s);
  EXPECT_TEXT(game, "Completed");
  EXPECT_TEXT(game, "Progress: 2/2");
  EXPECT_EQ(Stored(game, "PlayerCoin"), 2070);
  // Two steps at 1 star each leave 1 of the 3, which is dropped on completion. Prime time from the
  // first step ends with it.
  EXPECT_EQ(Stored(game, "CurrentStarCount"), 0);
  EXPECT_FALSE(LiveOpsManager::IsPrimeTime());

  EnterLevel(game);
  EXPECT_EQ(StarTiles(), 0);
  QuitLevel(game);
  game.WaitForButton("play");
  // Leaving the level is the home entry that starts the ladder over.
  EXPECT_TEXT(game, "Progress: 0/2");
}

TEST(StarHunt, LoadsWhateverIsStoredAndConfigured) {
  // Three steps of 5 stars, so a stored level of 3 means that everything is claimed, and the 4
  // pending stars of the cases never reach a step.
  const Scenario usual = Hunting({{5, "coin", 50}, {5, "hint", 1}, {5, "shuffle", 1}});
  const std::string tomorrow = EndIn(usual, days(1));
  const std::string yesterday = EndIn(usual, -days(1));
  const std::string primeRunning = EndIn(usual, 1h);
  const std::string primeOver = EndIn(usual, -1h);
  const struct {
    std::string what;
    json remote;
    std::string end;
    // How many steps are claimed. It may exceed the ladder, as after a config with fewer rows: 7
    // of 3 starts over at 0 and keeps the pending stars.
    int giftLevel;
    int stars;
    // Empty where the card shows nothing.
    std::string text;
    int giftLevelAfter;
    // Pending stars survive a restart of the ladder, but not a hunt that is switched off or has no
    // gifts.
    int starsAfter;
    // How often the restart is logged. A hunt that is claimed and over with no stars pending logs
    // it twice at one start.
    std::ptrdiff_t restarts;
    // The stored end of prime time.
    std::string prime = "";
    // An expired end stays stored in the case with time left, while a hunt that is over or off
    // clears one that is still running.
    std::string primeAfter = "";
  } cases[]{
      {"switched off", {{"star_hunt_active", false}}, tomorrow, 2, 4, "", 2, 0, 0, primeRunning, ""},
      {"no gifts", {{"star_hunt_gifts", json::array()}}, tomorrow, 2, 4, "", 2, 0, 0},
      {"a ladder shorter than the progress", json::object(), tomorrow, 7, 4, "Progress: 0/3", 0, 4, 1},
      {"started before the level was raised",
       {{"star_hunt_unlock_level", 50}},
       tomorrow,
       2,
       4,
       "Progress: 2/3",
       2,
       4,
       0},
      {"an unreadable end, with stars pending", json::object(), "soon", 2, 4, "Finished", 2, 4, 0},
      {"all claimed, with time left", json::object(), tomorrow, 3, 0, "Progress: 0/3", 0, 0, 1, primeOver,
       primeOver},
      {"all claimed and over", json::object(), yesterday, 3, 0, "Progress: 0/3", 0, 0, 2, primeRunning, ""},
      {"all claimed and over, with stars pending", json::object(), yesterday, 3, 4, "Progress: 0/3", 0, 4, 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Scenario scenario = usual;
    // Replaces just the keys that the case names. An empty object leaves the usual config as it
    // is.
    scenario.remoteConfig.update(each.remote);
    scenario.stored["StarHuntOps"] = each.end;
    scenario.stored["GiftLevel"] = each.giftLevel;
    scenario.stored["CurrentStarCount"] = each.stars;
    scenario.stored["StarHuntOpsPrime"] = each.prime;
    Game game(scenario);
    game.WaitForButton("play");
    // The countdown is written at the next tick.
    game.Wait(1s);
    if (each.text.empty()) {
      EXPECT_FALSE(game.Look().HasText("Star Hunt")) << game.Look().ToJson();
    } else {
      EXPECT_TEXT(game, each.text);
    }
    EXPECT_EQ(Stored(game, "GiftLevel"), each.giftLevelAfter);
    EXPECT_EQ(Stored(game, "CurrentStarCount"), each.starsAfter);
    // A missing key would read as "?" and fail, so an expected empty string means that the key is
    // there and empty.
    EXPECT_EQ(game.Store().GetString("StarHuntOpsPrime", "?"), each.primeAfter);
    EXPECT_EQ(std::ranges::count(game.log.Lines(LogType::Log), "StarHuntOps ops has restarted!"),
              each.restarts);
  }
}

TEST(StarHunt, TheLaddersRailRunsHalfwayToTheNextStepAndNoFurtherThanTheThirtieth) {
  // Forty steps, ten more than the rail can show, so that the upper limit is reached with steps to
  // spare.
  Scenario scenario = Hunting(std::vector<Step>(40, {5, "coin", 10}));
  scenario.stored["StarHuntOps"] = EndIn(scenario, days(1));
  Game game(scenario);
  const struct {
    int giftLevel;
    // Half a row short of the number of claimed steps: 1 gives 0.5 and 29 gives 28.5. From 30 on
    // it stands at 30 and no longer moves.
    float fill;
  } cases[]{{1, 0.5f}, {29, 28.5f}, {30, 30}, {35, 30}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.giftLevel);
    // Changed while home is showing, so the popup has to read the progress each time it opens.
    game.Store().SetInt("GiftLevel", each.giftLevel);
    game.WaitAndTap("star-hunt");
    game.WaitForButton("close");
    EXPECT_FLOAT_EQ(RailFill(), each.fill);
    game.Tap("close");
  }
}

TEST(StarHunt, TheCountdownsMoveOnlyAtTheirTicks) {
  Scenario scenario = Hunting({{20, "coin", 50}});
  scenario.stored["StarHuntOps"] = EndIn(scenario, hours(3));
  Game game(scenario);
  const auto showsTimeFrom = [&](std::string_view hour) {
    return std::ranges::any_of(game.Look().texts, [&](const auto& text) { return text.starts_with(hour); });
  };
  game.WaitForButton("play");
  game.Wait(1.1s);
  EXPECT_TEXT(game, "02:59");

  // The hunt opens on the countdown of the last tick, and the next tick moves it on.
  game.MoveClock(1h);
  game.Tap("star-hunt");
  // One frame is too short for a tick, so the old time is still up although an hour has passed.
  game.RunFrames(1);
  EXPECT_TRUE(showsTimeFrom("02:59:")) << game.Look().ToJson();
  game.Wait(1.1s);
  EXPECT_TRUE(showsTimeFrom("01:59:")) << game.Look().ToJson();
  game.Tap("close");

  // The card stands still during a level, and home comes back with what it showed before.
  EnterLevel(game);
  game.MoveClock(1h);
  QuitLevel(game);
  game.WaitUntil([&] { return game.Look().HasText("Star Hunt"); });
  // Two hours are gone from the three, yet the card still shows what it had at the last tick
  // before the level. The next one brings it under an hour, where the text begins with the
  // minutes.
  EXPECT_TRUE(showsTimeFrom("01:")) << game.Look().ToJson();
  game.Wait(1.1s);
  EXPECT_TRUE(showsTimeFrom("59:")) << game.Look().ToJson();
}

TEST(StarHunt, ThePrimeBannersStarComesOutInFrontOfThePlayButtonAndGoesBackBehindIt) {
  Scenario scenario = Hunting({{20, "coin", 50}});
  scenario.stored["StarHuntOps"] = EndIn(scenario, days(1));
  scenario.stored["StarHuntOpsPrime"] = EndIn(scenario, 30min);
  Game game(scenario);
  game.WaitForButton("play");
  const Node& play = HomeScreenController::Instance()->GetPlayButton();
  // Where it is drawn, from the play button's place.
  const auto placeOf = [&](std::string_view name) {
    // Siblings with a higher index are drawn later, so a positive result means in front of the
    // play button and a negative one behind it.
    return play.Parent()->Find(name)->SiblingIndex() - play.SiblingIndex();
  };
  // The second round shows that leaving home put the nodes back where the first entry had found
  // them.
  for (int entry = 0; entry < 2; ++entry) {
    SCOPED_TRACE(entry);
    game.WaitForButton("play");
    game.Wait(1s);
    EXPECT_TRUE(play.Parent()->Find("PrimeTimeStar")->IsActive());
    // Banner, play button, star, from back to front. In the level the star moves behind the
    // button, which pushes the banner to -2.
    EXPECT_EQ(placeOf("PrimeTime"), -1);
    EXPECT_EQ(placeOf("PrimeTimeStar"), 1);

    EnterLevel(game);
    EXPECT_FALSE(play.Parent()->Find("PrimeTimeStar")->IsActive());
    EXPECT_EQ(placeOf("PrimeTime"), -2);
    EXPECT_EQ(placeOf("PrimeTimeStar"), -1);
    QuitLevel(game);
  }
}

TEST(StarHunt, ThePrimeBannersStarIsInFrontOfThePlayButtonAfterAnEntryThatFollowsNoExit) {
  // Prime time runs out at home, or is still running when a doubler is claimed: either way the banner comes
  // out once more without having gone in.
  for (const bool runsOut : {false, true}) {
    SCOPED_TRACE(runsOut ? "prime time ran out at home" : "a doubler claimed in prime time");
    // One win has to reach the step in both rounds: 3 plain stars once prime time has run out, 3 x
    // 2 = 6 while it lasts.
    Scenario scenario = Hunting({{runsOut ? 3 : 6, "doubler", 5}, {50, "coin", 9}});
    scenario.stored["StarHuntOps"] = EndIn(scenario, days(1));
    scenario.stored["StarHuntOpsPrime"] = EndIn(scenario, 30min);
    Game game(scenario);
    game.WaitForButton("play");
    game.Wait(1s);
    if (runsOut) {
      game.MoveClock(31min);
      game.Wait(1.1s);
      ASSERT_FALSE(LiveOpsManager::IsPrimeTime());
    }

    WinAndGoHome(game);
    game.WaitUntil([&] { return game.Look().input; });
    game.Wait(1s);
    // The checks of the order mean something only if the doubler was claimed and prime time runs
    // again, so the test stops here otherwise.
    ASSERT_EQ(game.Events("star_hunt_reward_claim").at(0)["reward_type"], "doubler");
    ASSERT_TRUE(LiveOpsManager::IsPrimeTime());
    const Node& play = HomeScreenController::Instance()->GetPlayButton();
    const Node& star = *play.Parent()->Find("PrimeTimeStar");
    EXPECT_TRUE(star.IsActive());
    EXPECT_EQ(star.SiblingIndex(), play.SiblingIndex() + 1);
    EXPECT_EQ(play.Parent()->Find("PrimeTime")->SiblingIndex(), play.SiblingIndex() - 1);
  }
}

TEST(StarHunt, AKillWhileAStepsGiftsAreShownLosesNoneOfThem) {
  for (const minutes primeBefore : {0min, 5min}) {
    Scenario scenario = Hunting({{3, "hint,coin,doubler", 30}, {50, "coin", 9}});
    scenario.stored["StarHuntOps"] = EndIn(scenario, days(1));
    // A span of zero ends prime time at the very start, so that round begins without it.
    scenario.stored["StarHuntOpsPrime"] = EndIn(scenario, primeBefore);
    Game game(scenario);
    EnterLevel(game);
    PlayToWin(game);
    game.WaitAndTap("next");
    // The claim is stored first and the gifts are shown afterwards. The kill falls between the
    // two, with the counter still at the old 2000.
    game.WaitUntil([&] { return Stored(game, "GiftLevel") == 1; });
    game.Wait(0.5s);
    EXPECT_TEXT(game, "2000");

    game.KillAndRestart();
    game.WaitForButton("play");
    // 1 + 30 hints, and below 2000 + 30 coins: each gift of the list pays the full amount.
    EXPECT_EQ(Stored(game, "BoosterHintCount"), 31);
    EXPECT_EQ(Stored(game, "PlayerCoin"), 2030);
    EXPECT_TRUE(LiveOpsManager::IsPrimeTime());
    // A doubler lengthens what is left: 5 + 30 minutes make 2100 seconds, and without prime time
    // before it is 1800. The tolerance covers the time played.
    EXPECT_NEAR(StarHuntOps::GetRemainingTimeSeconds("StarHuntOpsPrime"),
                seconds(primeBefore + 30min).count(), 30);
  }
}

TEST(StarHunt, AnInterruptedFlightAndASceneChangeLeaveHomeUsable) {
  Scenario scenario = Hunting({{50, "coin", 50}});
  scenario.stored["StarHuntOps"] = EndIn(scenario, days(1));
  scenario.stored["StarHuntOpsPrime"] = EndIn(scenario, 5min);
  Game game(scenario);
  EnterLevel(game);
  PlayToWin(game);
  game.WaitAndTap("next");
  // The scene must go while the stars are in flight, so that the flight's own end never comes.
  game.WaitUntil([] { return LiveOpsManager::Instance()->IsSpendStarAnimPlaying(); });

  // Both countdowns run out while the main scene is away.
  SceneTree::Current().Register("Elsewhere", [](Node&) {});
  SceneTree::Current().Load("Elsewhere");
  // Two days pass both the end of the hunt after one day and that of prime time after five
  // minutes.
  game.MoveClock(days(2));
  game.Wait(3s);
  // The flag has to be cleared although the scene that played the flight is gone.
  EXPECT_FALSE(LiveOpsManager::Instance()->IsSpendStarAnimPlaying());

  SceneTree::Current().Load("MainScene");
  game.WaitForButton("play");
  game.Wait(1s);
  EXPECT_TEXT(game, "Finished");
  EXPECT_FALSE(LiveOpsManager::IsPrimeTime());
}

}  // namespace
}  // namespace tandrel
