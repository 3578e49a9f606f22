/*
 * Plays whole levels with scripted ads and checks what the player sees, which events are sent and
 * what is stored. WithAds sets up a game whose remote settings make ads come soon, and Ads gives
 * access to its provider, so that a test can make loading or displaying fail midway. The small
 * helpers lead the game to the points where ads appear: a win, a loss, a quit, a daily level or a
 * return from the background. Each test builds its own Game, so counts of events start from
 * nothing.
 */
#include "engine/core/enum_name.h"
#include "engine/core/files.h"
#include "engine/core/screen.h"
#include "foundation/internet_manager.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/ads/house_ads.h"
#include "platform/connectivity/connectivity.h"
#include "play/in_view.h"
#include "play/level_play.h"
#include "puzzle/board/inventory_ui.h"
#include "puzzle/boosters/booster_button_ui.h"
#include "puzzle/hearts/health_controller.h"
#include "support/scripted_ads.h"
#include "ui/level/game_play_screen.h"
#include "ui/rewards/coin_area_controller.h"
#include "ui/ui_manager.h"
#include "ui/win/win_screen.h"

namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// A small board, on which every chance for an interstitial is taken.
Scenario WithAds(const nlohmann::json& pacing = nlohmann::json::object()) {
  Scenario scenario = OnBoard({"35_1 35_2 35_3", "52_1 52_2 52_3"}, {}, 3);
  scenario.stored["HasRated"] = 1;
  scenario.remoteConfig["welcome_offer_config"] = {{"isActive", false}};
  scenario.remoteConfig["ads_config"] = {{"adsFreeTime", 60},        {"maxGameCountBetweenIS", 1},
                                         {"gameCountForFirstIS", 2}, {"focusOutDelayAO", 1},
                                         {"isActiveAO", 1},          {"isActiveBanner", 1}};
  // Replaces just the keys that are passed: {"maxGameCountBetweenIS", 3} leaves
  // gameCountForFirstIS at 2.
  scenario.remoteConfig["ads_config"].update(pacing);
  scenario.replaceProviders = [](Platform& platform) { Install<ScriptedAds>(platform.ads); };
  return scenario;
}

// Needs a living Game whose provider is a ScriptedAds or derives from it; with another provider
// the cast throws std::bad_cast.
ScriptedAds& Ads() {
  return dynamic_cast<ScriptedAds&>(*Platform::Current().ads);
}

// A full-screen ad can show the same text, so "AD" does not count while one is up. The result is
// therefore false during such an ad, whatever the banner does.
bool IsBannerShowing(Game& game) {
  return game.Look().HasText("AD") && !game.IsAdShowing();
}

// Stops at the offer of an ad for a heart and leaves it open, so callers choose between closing
// it, watching the ad and reviving.
void LoseLevel(Game& game) {
  EnterLevel(game);
  LoseAllHearts(game);
  game.WaitForButton("watch-ad");
}

// Returns right after the tap and does not wait for play, since an interstitial may come up before
// the level can be played.
void StartDailyLevelFromCalendar(Game& game) {
  game.WaitAndTap("tab-daily");
  game.WaitForButton("next-month");
  game.Tap("play-daily");
}

struct Interruption {
  InterstitialTrigger trigger;
  // A plain function pointer is enough, as the lambdas in the table capture nothing and the daily
  // row names a function.
  void (*play)(Game&);
  // Where the flow leads, and the event that it sends on its way.
  const char* button;
  const char* event;
};

const Interruption kInterruptions[] = {
    {InterstitialTrigger::level_win,
     [](Game& game) {
       EnterLevel(game);
       PlayToWin(game);
     },
     "next", "level_end"},
    {InterstitialTrigger::level_fail,
     [](Game& game) {
       LoseLevel(game);
       game.Tap("close");
     },
     "try-again", "level_end"},
    {InterstitialTrigger::level_quit,
     [](Game& game) {
       EnterLevel(game);
       QuitLevel(game);
     },
     "play", "back_home"},
    {InterstitialTrigger::daily_level_start, StartDailyLevelFromCalendar, "hint", "daily_level_start"},
};

// Shared by the flows whose ad was shown and those whose ad failed, since both must go on in the
// same way.
void ExpectFlowEndsOnce(Game& game, const Interruption& flow) {
  game.WaitForButton(flow.button);
  // Leaves time for a second continuation to show itself, by a changed screen or by a repeated
  // event, before the counts are taken.
  game.Wait(2s);
  EXPECT_TRUE(game.Look().HasButton(flow.button));
  EXPECT_THAT(game.Events(flow.event), SizeIs(1));
  EXPECT_THAT(game.Events("interstitial_permission"), SizeIs(1));
  // Both flags are static, so one left set would outlast the ad that set it.
  EXPECT_FALSE(*AdsManager::isComingFromAds || *AdsManager::isAdDisplaying);
}

TEST(Interstitial, EveryFlowGoesOnBehindItsAd) {
  for (const Interruption& flow : kInterruptions) {
    SCOPED_TRACE(NameOf(flow.trigger));
    Game game(WithAds());
    flow.play(game);
    game.WaitUntil([&] { return game.IsAdShowing(); });
    // The flow has time to go on behind the ad, but none of its buttons may be offered before the
    // ad is closed.
    game.Wait(1.5s);
    EXPECT_THAT(game.Look().buttons, IsEmpty());
    game.CloseAd();

    ExpectFlowEndsOnce(game, flow);
    // player_info is a string that itself holds JSON, so the level is looked for as text.
    EXPECT_THAT(game.Events("interstitial_permission").at(0)["player_info"].get<std::string>(),
                HasSubstr(R"("lvl":3,)"));
    EXPECT_EQ(game.Events("interstitial_impression").at(0)["trigger"], NameOf(flow.trigger));
    EXPECT_EQ(game.Store().GetFloat("InterstitialImpressionMarketing"), 1);
  }
}

TEST(Interstitial, EveryFlowGoesOnWhenItsAdFailsToDisplay) {
  for (const Interruption& flow : kInterruptions) {
    SCOPED_TRACE(NameOf(flow.trigger));
    Game game(WithAds());
    Ads().failsToDisplay = true;
    flow.play(game);

    ExpectFlowEndsOnce(game, flow);
    // The ad was allowed and the failure came later, so the permission event stays positive while
    // no impression is recorded.
    EXPECT_EQ(game.Events("interstitial_permission").at(0)["interstitial_allowed"], 1);
    EXPECT_THAT(game.Events("interstitial_impression"), IsEmpty());
  }
}

TEST(Interstitial, AnAdStartsTheCountAgainAndAMissingOneDoesNot) {
  // With a gap of two games, a count that starts again after an ad can be told from one that goes
  // on.
  Game game(WithAds({{"maxGameCountBetweenIS", 2}}));
  Ads().failsToLoad = {AdUnit::Interstitial};
  const auto failAndRetry = [&](bool meetsAd) {
    LoseLevel(game);
    game.Tap("close");
    // CloseAd is called just in the round where an ad is expected; in the others the retry button
    // has to come without one.
    if (meetsAd) game.CloseAd();
    game.WaitAndTap("try-again");
  };
  failAndRetry(false);
  failAndRetry(false);
  Ads().failsToLoad = {};
  // Loads at once rather than waiting for the next automatic attempt, so the ad is ready for the
  // third loss.
  Ads().Load(AdUnit::Interstitial);
  failAndRetry(true);
  failAndRetry(false);

  std::vector<std::array<int, 3>> decisions;
  for (const auto& event : game.Events("interstitial_permission")) {
    decisions.push_back({event["game_count"], event["interstitial_allowed"], event["interstitial_ready"]});
  }
  // Each row is count, allowed, ready. Game 1 is too early. Game 2 is allowed, but no ad is
  // loaded, so the count goes on to 3, where one is shown. The next game counts as 1 again and is
  // refused although an ad is ready.
  EXPECT_EQ(decisions, (std::vector<std::array<int, 3>>{{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {1, 0, 1}}));
}

TEST(Interstitial, ADailyLevelBeneathItTakesNoTouchesAndLosesNoTime) {
  Game game(WithAds());
  StartDailyLevelFromCalendar(game);
  game.WaitUntil([&] { return !game.Look().tiles.empty(); });
  game.Wait(2s);
  // Taken while the ad covers the level, as the value that the clock must still have ten seconds
  // later.
  const int seconds = SecondsLeft();
  MakeWrongLink(game);
  game.Wait(10s);
  // Stops the test here if the ad has gone, as a standing clock would then prove nothing about it.
  ASSERT_TRUE(game.IsAdShowing());
  EXPECT_EQ(SecondsLeft(), seconds);
  EXPECT_THAT(game.Events("banner_impression"), IsEmpty());

  game.CloseAd();
  game.Wait(3s);
  // Closing the ad starts the clock from where it stood: three seconds of play take off three, and
  // none of the time under the ad.
  EXPECT_EQ(SecondsLeft(), seconds - 3);
  EXPECT_TRUE(IsBannerShowing(game));
}

TEST(RewardedAd, PaysAHeartAfterFiveSecondsAndNothingWhenItFailsOrIsClosedEarly) {
  Game game(WithAds());
  LoseLevel(game);
  Ads().failsToDisplay = true;
  game.Tap("watch-ad");
  game.Wait(1s);
  // A failed display must clear the flag, or the game would go on as if an ad covered it.
  EXPECT_FALSE(*AdsManager::isAdDisplaying);

  Ads().failsToDisplay = false;
  game.Tap("watch-ad");
  // Just short of the five seconds that earn the heart, so closing now must leave the popup open
  // and grant nothing.
  game.Wait(4.8s);
  game.CloseAd();
  game.Wait(2s);
  EXPECT_THAT(game.Look().popups, ElementsAre("OutOfLivesPopup"));
  EXPECT_THAT(game.Events("rewarded_reward_granted"), IsEmpty());

  game.Tap("watch-ad");
  game.WatchAd();
  WaitForPlay(game);
  EXPECT_EQ(HealthController::Instance()->CurrentHealth(), 1);
  EXPECT_EQ(game.Events("ego_purchase").at(0)["type"], "ad");
  // The ad closed early and the one watched through both count as impressions; the one that failed
  // to display does not.
  EXPECT_THAT(game.Events("rewarded_impression"), SizeIs(2));
  EXPECT_EQ(game.Events("rewarded_reward_granted").at(0)["trigger"], "heart");
  EXPECT_EQ(game.Store().GetFloat("RewardedImpressionMarketing"), 1);
}

TEST(RewardedAd, PaysThirtySecondsThatWaitUntilItIsClosed) {
  // The longer gap keeps an interstitial from coming up at the start of the daily level.
  Game game(WithAds({{"maxGameCountBetweenIS", 3}}));
  StartDailyLevelFromCalendar(game);
  WaitForPlay(game);
  // Lets the clock run out almost at once, which brings up the offer of more time.
  GamePlayScreen::Instance()->SetDailyChallengesTimer(1);
  game.WaitAndTap("watch-ad");
  game.Wait(20s);
  // The thirty seconds are already on the clock, yet none has run off during the rest of the long
  // wait under the ad.
  EXPECT_EQ(SecondsLeft(), 30);

  game.CloseAd();
  // One second after closing the clock must have moved; the spare tenth allows for the frames
  // around it.
  game.WaitUntil([] { return SecondsLeft() == 29; }, 1.1s);
}

TEST(RewardedAd, TheLevelCannotBeGivenUpWhileItsAdIsOnTheWay) {
  struct SlowAds : ScriptedAds {
    // Swallows the request, so the game stays in the state between asking for an ad and seeing it.
    void Show(AdUnit /*unit*/) override {}
  };
  Scenario scenario = WithAds({{"maxGameCountBetweenIS", 3}});
  scenario.replaceProviders = [](Platform& platform) { Install<SlowAds>(platform.ads); };
  Game game(scenario);
  LoseLevel(game);
  game.Tap("watch-ad");
  game.Wait(1s);
  EXPECT_THAT(game.Look().buttons, IsEmpty());

  // The qualified call skips the empty override and brings up the ad that the game asked for
  // earlier.
  Ads().ScriptedAds::Show(AdUnit::Rewarded);
  game.WatchAd();
  WaitForPlay(game);
}

TEST(RewardedAd, ThePlayerIsToldWhyThereIsNone) {
  struct Offline : Connectivity {
    Future<bool> Check() override { return Future<bool>::Resolved(false); }
  };
  for (const bool isOnline : {true, false}) {
    Scenario scenario = WithAds();
    scenario.replaceProviders = [isOnline](Platform& platform) {
      // The set is passed on installation, before the Game exists, because the rewarded ad is
      // already requested during start-up.
      Install<ScriptedAds>(platform.ads, std::set{AdUnit::Rewarded});
      if (!isOnline) Install<Offline>(platform.connectivity);
    };
    Game game(scenario);
    LoseLevel(game);
    game.Tap("watch-ad");
    // Both outcomes leave the offer open: the message differs with the connection, and the button
    // stays for another try.
    game.Wait(0.5s);

    EXPECT_TRUE(game.Look().HasText(isOnline ? "No ads yet,\nCome back soon!" : "Connect to internet!"));
    EXPECT_TRUE(game.Look().HasButton("watch-ad"));
    EXPECT_EQ(game.Events("rewarded_requested").at(0)["rewarded_ready"], 0);
  }
}

TEST(AdBreak, StopsTheLevelShowsAnAdAndPaysItsCoins) {
  Game game(WithAds());
  EnterLevel(game);
  // Thirty seconds away are too few for a break with the 60 set in WithAds; the 61 further down
  // are enough.
  game.Away(30s);
  game.Wait(1s);
  EXPECT_THAT(game.Look().popups, IsEmpty());

  game.Away(61s);
  game.Wait(1s);
  EXPECT_THAT(game.Look().popups, ElementsAre("AdBreakPopup"));
  EXPECT_EQ(game.Look().state, "Stop");
  // Drops earlier sounds, so that the coin sounds counted below belong to this break alone.
  game.Recorded().sounds.clear();
  game.WaitUntil([&] { return game.IsAdShowing(); }, 1s);
  // The four coins land at once, while the ad is still up, and the counter climbs from the old total.
  std::vector<int> counted;
  game.WaitUntil(
      [&] {
        const Ref<CoinAreaController>& counter = ReferenceHolder::UIManager->coinArea;
        const bool isFlying = std::ranges::count(game.Recorded().sounds, "coin_reveal") > 0;
        // Notes a total only when it differs from the last one noted, so the list holds the steps
        // of the climb and not one entry per frame.
        if (isFlying && counter && (counted.empty() || counted.back() != counter->ShownCoins()))
          counted.push_back(counter->ShownCoins());
        return std::ranges::count(game.Recorded().sounds, "coin_impact") == 4;
      },
      2s);
  EXPECT_TRUE(game.IsAdShowing());
  // Four coins are worth 5 each: 2000 + 4 * 5 = 2020.
  EXPECT_THAT(counted, ElementsAre(2000, 2005, 2010, 2015, 2020));
  EXPECT_EQ(game.Store().GetInt("PlayerCoin"), 2020);
  // Going away while the ad is up must not start another break on return, hence the single
  // impression below.
  game.Away(100s);
  game.CloseAd();

  WaitForPlay(game);
  EXPECT_FALSE(game.Look().HasText("2020"));
  EXPECT_TRUE(game.Look().HasButton("settings"));
  EXPECT_THAT(game.Events("app_open_permission"), SizeIs(2));
  EXPECT_THAT(game.Events("app_open_impression"), SizeIs(1));
}

TEST(AdBreak, TheCounterEndsOnTheTotalWhenOtherCoinsComeBeneathTheAd) {
  Game game(WithAds());
  game.WaitForButton("play");
  game.Away(61s);
  game.WaitUntil([&] { return game.IsAdShowing(); });
  game.Wait(0.5s);
  PersistenceManager::Coin.Add(50);
  game.CloseAd();
  game.WaitForButton("play");
  // 2000 at the start, 20 from the break and 50 added beneath the ad make 2070. A counter that
  // stopped at the total known when the coins set off would show 2020.
  EXPECT_TRUE(game.Look().HasText("2070"));
}

TEST(AdBreak, EndsWhenItsAdFailsToDisplay) {
  Game game(WithAds());
  Ads().failsToDisplay = true;
  EnterLevel(game);
  game.Away(61s);
  game.Wait(1s);
  WaitForPlay(game);

  // A second break now has to bring an ad, which it can do only if the failed one has left nothing
  // blocked.
  Ads().failsToDisplay = false;
  game.Away(61s);
  game.CloseAd();
}

TEST(AdBreak, ALevelWhoseIntroEndsBeneathItWaitsAndIsThenPlayable) {
  Game game(WithAds());
  game.WaitAndTap("play");
  game.WaitUntil([&] { return !game.Look().tiles.empty(); });
  // The tiles are there but the level is not yet running, so the absence that follows falls within
  // the intro.
  ASSERT_EQ(game.Look().state, "Stop");
  game.Away(61s);
  game.WaitUntil([&] {
    // Checked on every pass of the wait, so even a short spell of play before the ad would fail
    // the test.
    EXPECT_EQ(game.Look().state, "Stop");
    return game.IsAdShowing();
  });
  game.CloseAd();
  WaitForPlay(game);
}

TEST(AdBreak, AFingerThatWasDownBeforeTheAdLinksNothingBeneathIt) {
  Game game(WithAds());
  EnterLevel(game);
  game.Away(61s);
  // The press comes after the return but before the ad is up, so the finger is already down when
  // the ad covers the board.
  game.Press(TileAt(game, {0, 0}).position);
  game.WaitUntil([&] { return game.IsAdShowing(); });
  game.Wait(0.5s);
  // Moves over two tiles beneath the ad. Had the board followed the finger, a wrong link would be
  // among the events.
  Link(game, {{0, 0}, {0, 1}});
  game.CloseAd();
  EXPECT_THAT(game.Events("wrong_link"), IsEmpty());
}

TEST(AdBreak, LeavesAnOpenPopupAsItWas) {
  Game game(WithAds());
  LoseLevel(game);
  game.Away(61s);
  game.CloseAd();
  game.WaitForButton("revive");
  EXPECT_THAT(game.Look().popups, ElementsAre("OutOfLivesPopup"));
  EXPECT_EQ(game.Look().state, "Stop");
  game.Tap("revive");
  WaitForPlay(game);
}

TEST(AdBreak, DoesNotComeBetweenThePlayerAndABoosterOffer) {
  Game game(WithAds());
  // Without hints in stock, the tap on the button opens an offer instead of giving a hint.
  game.Store().SetInt("BoosterHintCount", 0);
  game.Store().SetInt("FirstHintIntroductionSeen", 1);
  EnterLevel(game);
  game.Tap("hint");
  game.WaitForButton("close");
  game.Away(61s);
  EXPECT_EQ(game.Events("app_open_permission").at(0)["app_open_allowed"], 0);
}

TEST(Banner, StaysThroughLevelsAndTheWinScreenButNotAtHome) {
  Scenario scenario = WithAds({{"maxGameCountBetweenIS", 3}});
  // Takes the scripted provider out again, so the banner comes from the game's own ads and its
  // unit id from the configuration below.
  scenario.replaceProviders = {};
  scenario.hasAdBreaks = true;
  scenario.configuration = {{"ads", {{"unit_ids", {{"banner", "0123456789abcdef"}}}}}};
  Game game(scenario);
  EnterLevel(game);
  PlayToWin(game);
  game.WaitForButton("home");
  EXPECT_TRUE(IsBannerShowing(game));
  EXPECT_THAT(game.Events("banner_impression"), SizeIs(1));
  EXPECT_EQ(game.Events("ad_impression").at(0)["ad_format"], "BANNER");
  EXPECT_THAT(ReadFile(game.dataFolder / "attribution.jsonl").value_or(""), HasSubstr("0123456789abcdef"));

  game.Tap("home");
  game.WaitForButton("play");
  // Home takes the banner down, both after a win here and after a quit below, and entering a level
  // must bring it back in between.
  EXPECT_FALSE(IsBannerShowing(game));
  EnterLevel(game);
  EXPECT_TRUE(IsBannerShowing(game));
  QuitLevel(game);
  game.WaitForButton("play");
  EXPECT_FALSE(IsBannerShowing(game));
}

// At a level's end the bottom buttons fall away behind the banner, which stays up on the win screen, resting
// on its strip there as in the level.
TEST(Banner, HidesTheButtonsThatFallBehindItAndRestsOnItsStripOnTheWinScreen) {
  // The same width at two heights, as the room around the banner and the bottom buttons depends on
  // the screen's shape.
  for (const Vec2i screen : {Vec2i{1080, 2340}, Vec2i{1080, 1920}}) {
    SCOPED_TRACE(screen.y);
    Scenario scenario = WithAds();
    scenario.replaceProviders = {};
    scenario.screenSize = screen;
    Game game(scenario);
    EnterLevel(game);
    const GamePlayScreen::View& view = GamePlayScreen::Instance()->view;
    const std::array<const Node*, 3> buttons{&view.boosterShuffleButton.GetNode(), &view.inventory.GetNode(),
                                             &view.boosterHintButton.GetNode()};
    const Node& strip = ReferenceHolder::UIManager->BannerBackground();
    const Node& winScreen = ReferenceHolder::UIManager->GetScreen<WinScreen>()->GetNode();
    // World y grows upwards, so the banner reaches from the bottom of the safe area to this
    // height.
    const float bannerTop = Screen::SafeArea().min.y + HouseAds::kBannerHeight;
    game.WaitUntil([&] { return IsBannerShowing(game); });

    PlayToWin(game);
    int buttonFrames = 0;
    int winScreenFrames = 0;
    for (int frame = 0; frame < 300; ++frame) {
      // Adds up to three per frame, one for each button that shows below the banner's top. Frames
      // are counted rather than checked singly, so a fault gives one message with its extent.
      buttonFrames +=
          std::ranges::count_if(buttons, [&](const Node* button) { return ShowsBelow(*button, bannerTop); });
      winScreenFrames += ShowsBelow(winScreen, strip.WorldPosition().y);
      game.RunFrames();
    }
    game.WaitForButton("home");
    EXPECT_TRUE(IsBannerShowing(game));
    // The zeros below mean something only if the strip and the win screen were really there to
    // overlap.
    EXPECT_TRUE(strip.IsActiveInScene());
    EXPECT_TRUE(winScreen.IsActiveInScene());
    EXPECT_EQ(buttonFrames, 0) << "a bottom button showed beneath the banner";
    EXPECT_EQ(winScreenFrames, 0) << "the win screen showed over the banner's strip";
  }
}

TEST(Ads, TheRemoteSwitchesTurnOffTheBannerAndTheAdBreak) {
  Game game(WithAds({{"isActiveBanner", 0}, {"isActiveAO", 0}}));
  EnterLevel(game);
  // Asks for the banner directly, so the switch has to hold even against an explicit call.
  AdsManager::Instance()->ShowBanner();
  game.Away(100s);
  game.Wait(3s);
  EXPECT_FALSE(game.Look().HasText("AD"));
  EXPECT_THAT(game.Events("app_open_permission"), IsEmpty());
  // With the switch off the unit is not even loaded. contains is used because indexing could add
  // the entry it looks for.
  EXPECT_FALSE(Ads().loadTimes.contains(AdUnit::AppOpen));
}

TEST(Ads, NoAdsLeavesOnlyTheRewardedOnes) {
  Game game(WithAds());
  // Set once the game is running, so it has to take effect without a restart.
  game.Store().SetInt("tq_noads_4", 1);
  LoseLevel(game);
  game.Tap("watch-ad");
  game.WatchAd();
  WaitForPlay(game);
  game.Away(100s);
  PlayToWin(game);
  game.WaitForButton("next");

  // Stops the test when the list is empty, since the next line takes its first element.
  ASSERT_THAT(game.Events("ad_impression"), SizeIs(1));
  EXPECT_EQ(game.Events("ad_impression")[0]["ad_format"], "REWARDED");
  EXPECT_EQ(game.Events("interstitial_permission").at(0)["interstitial_allowed"], 0);
}

TEST(Ads, FailedLoadsAreTriedAgainEverMoreSlowlyUntilOneSucceeds) {
  Game game(WithAds());
  Ads().failsToLoad = {AdUnit::Interstitial};
  // A reference, so the waits below see new loads as they are recorded.
  const std::vector<Seconds>& loads = Ads().loadTimes[AdUnit::Interstitial];
  game.WaitUntil([&] { return loads.size() == 7; }, 200s);
  Ads().failsToLoad = {};
  game.WaitUntil([&] { return loads.size() == 8; }, 200s);
  game.RunFrames();
  Ads().failsToLoad = {AdUnit::Interstitial};
  // A load asked for by hand right after the success; it fails, and shows whether the success has
  // reset the wait.
  Ads().Load(AdUnit::Interstitial);
  game.WaitUntil([&] { return loads.size() == 10; });

  std::vector<long> waits;
  for (std::size_t i = 1; i < loads.size(); ++i)
    waits.push_back(std::lround((loads[i] - loads[i - 1]).count()));
  // Ten loads give nine waits. They double from 2 s to a limit of 64 s. The second 64 leads to the
  // load that succeeds, 0 is the one made by hand, and the 2 after it shows that the series began
  // anew.
  EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64, 0, 2));
  EXPECT_THAT(Ads().loadTimes[AdUnit::AppOpen], SizeIs(1));
}

TEST(Ads, TheRewardedLoadsFirstAtTheStartAndTheInterstitialWhenTheConnectionReturns) {
  Game game(WithAds());
  const auto fullScreenLoads = [&] {
    std::vector<AdUnit> loads = Ads().loadOrder;
    // Banner loads are left out, as the order matters here for the full-screen units alone.
    std::erase(loads, AdUnit::Banner);
    return loads;
  };
  game.Wait(5s);
  InternetManager::InternetIsBack();
  // The first three are from the start, the last three from the returning connection, where the
  // interstitial and the rewarded ad change places.
  EXPECT_THAT(fullScreenLoads(), ElementsAre(AdUnit::Rewarded, AdUnit::Interstitial, AdUnit::AppOpen,
                                             AdUnit::Interstitial, AdUnit::Rewarded, AdUnit::AppOpen));
}

TEST(Ads, MarketingModeOpensADebuggerThatFollowsTheUnits) {
  Game game(WithAds());
  game.Store().SetInt("MarketingMode", 1);
  // Has to be seen before "Ready", which shows that the debugger follows a unit's state and does
  // not just print it once.
  game.WaitUntil([&] { return game.Look().HasText("Not loaded\n0 shown"); });
  game.WaitUntil([&] { return game.Look().HasText("Ready\n0 shown"); });
  game.Tap("close");
  game.WaitForButton("play");
  EXPECT_THAT(game.Events("loading_time"), SizeIs(1));
}

}  // namespace
}  // namespace tandrel
