/*
 * Plays days of daily quests through the Game driver and checks what they leave behind. A scenario
 * starts on a chosen stage with short targets; the test then plays, leaves or restarts, sometimes
 * moving the clock past midnight UTC. Results are read from stored counters, analytics events and
 * the live widget. Stored values outlast a restart of the same Game, so the steps within a test
 * build on one another.
 */
#include <limits>

#include "engine/ui/shapes.h"
#include "engine/ui/slider.h"
#include "foundation/reference_holder.h"
#include "liveops/quests/daily_quests_ui.h"
#include "play/level_play.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/level/game_timer.h"

namespace tandrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr const char* kLevels = "CompletedLevelsQuestsCurrentValue";
constexpr const char* kFirstTries = "FirstTryWinsQuestCurrentValue";
constexpr const char* kSecondsPlayed = "PlayTimeMinutesCurrentValue";
constexpr const char* kStage = "DailyQuestStageIndex";

// The end of the day on which every scenario begins.
const DateTime kUtcMidnight(2027, 3, 6);

// Stage n asks for n levels, n first tries and one minute. Its tasks are named by their type and n.
nlohmann::json ShortStages() {
  // The array grows by index, so n has to rise from 1: stage 1 lands at index 0 and stage 5 at
  // index 4.
  nlohmann::json table;
  for (int n = 1; n <= 5; ++n) {
    const auto task = [n](const std::string& type, int target, const char* ring) {
      return nlohmann::json{{"task_type", type},
                            {"task_name", type + " " + std::to_string(n)},
                            {"target", target},
                            {"circle_position", ring}};
    };
    table["stages"][n - 1]["tasks"] = {task("play_minutes", 1, "inner"), task("first_win", n, "middle"),
                                       task("complete_levels", n, "outer")};
  }
  return table;
}

// Levels 5 to 7 are fruits above animals, without stars.
Scenario OnStage(int stage) {
  Scenario scenario = OnBoard({"35_1 35_2 35_3", "52_1 52_2 52_3"});
  const nlohmann::json board = scenario.remoteConfig["Level_5"];
  scenario.remoteConfig.update(
      {{"Level_6", board}, {"Level_7", board}, {"star_hunt_active", false}, {"daily_quests", ShortStages()}});
  scenario.stored[kStage] = stage;
  return scenario;
}

// The stored day end is the last millisecond of the UTC day, written in local time. For 6 March
// 00:00 and an offset of 9 hours that is 6 March 08:59:59.999; for -5 hours it is 5 March
// 18:59:59.999.
std::string DayEndText(DateTime utcMidnight, TimeSpan utcOffset = {}) {
  return std::to_string((utcMidnight + utcOffset - 1ms).Ticks());
}

void WinAndGoHome(Game& game) {
  PlayToWin(game);
  game.WaitAndTap("home");
  game.WaitForButton("play");
}

// Task events are listed by their task_type. The completion event has none and falls back to its
// own name, so one list shows the order of both kinds.
std::vector<std::string> QuestEvents(const Game& game) {
  std::vector<std::string> events;
  for (const auto& [name, params] : game.Events()) {
    if (name.starts_with("daily_quest")) events.push_back(params.value("task_type", name));
  }
  return events;
}

// The list must be closed beforehand, because a press with it open closes it. It is left open, and
// the second wait lets the button settle before the texts are read.
std::vector<std::string> ListTexts(Game& game) {
  game.WaitAndTap("quests");
  game.WaitForButton("quests");
  return game.Look().texts;
}

Node& WidgetPart(std::string_view name) {
  return *DailyQuestsUI::Instance()->GetNode().Find(name);
}

float RingFill(std::string_view ring) {
  return WidgetPart(ring).Find("Circle")->Get<Arc>()->Value();
}

float BarFill() {
  return WidgetPart("IqPill").GetAll<Slider>().at(0)->Value();
}

// Gives "whole", the numbers of the lit parts such as "12", or nothing. A part lit along with the
// whole brain would give "whole1", so comparing with "whole" also rules that out.
std::string LitBrain() {
  std::string lit = WidgetPart("CompletedBrain").IsActive() ? "whole" : "";
  for (const char* part : {"1", "2", "3", "4", "5", "6"}) {
    if (WidgetPart(std::string("brain_part_") + part).IsActive()) lit += part;
  }
  return lit;
}

class QuestDays : public testing::TestWithParam<int> {};

// Follows one save from stage 1 to stage 2 by completing a day, then back by missing one, and
// checks that a further missed day goes no lower than 1.
TEST_P(QuestDays, ACompletedDayRaisesTheIqAndTheStageAndAMissedOneLowersTheStage) {
  Scenario scenario = OnStage(1);
  scenario.utcOffset = std::chrono::hours(GetParam());
  Game game(scenario);
  EnterLevel(game);
  EXPECT_EQ(game.Store().GetString("DailyQuestsOps"), DayEndText(kUtcMidnight, scenario.utcOffset));

  // The play time task wants a full minute, which a quick win alone might not reach.
  game.Wait(60s);
  WinAndGoHome(game);
  EXPECT_THAT(QuestEvents(game),
              ElementsAre("complete_levels", "first_win", "play_minutes", "daily_quest_completed"));
  EXPECT_EQ(game.Events("daily_quest_completed").at(0)["iq"], 100);
  EXPECT_TRUE(game.Look().HasText("IQ 101"));
  EXPECT_EQ(LitBrain(), "whole");

  // Until the UTC date ends, whatever the local one does, more play earns nothing more.
  game.Restart(kUtcMidnight - DateTime::UtcNow() - 1min);
  EnterLevel(game);
  WinAndGoHome(game);
  EXPECT_THAT(ListTexts(game), IsSupersetOf({"IQ 101", "IQ 100 > IQ 101", "2/1"}));
  EXPECT_EQ(QuestEvents(game).size(), 4u);

  // The clock stood a minute before midnight when the last level was begun, so one more minute
  // lands in the next UTC day.
  game.Restart(1min);
  EXPECT_THAT(ListTexts(game), IsSupersetOf({"IQ 101", "IQ 101 > IQ 102", "0/2", "0/1"}));
  EXPECT_EQ(game.Store().GetString("DailyQuestsOps"), DayEndText(kUtcMidnight + 24h, scenario.utcOffset));
  EXPECT_EQ(game.Store().GetInt("IsDailyQuestsFinished"), 0);
  EXPECT_EQ(LitBrain(), "");

  // This run has started the day, so it also sees it end. The card keeps the old day until the next home
  // entry draws it again.
  EnterLevel(game);
  WinAndGoHome(game);
  EXPECT_EQ(LitBrain(), "12");
  const float outerFill = RingFill("outer");
  game.Away(24h);
  // Slightly more than the second between two looks of the watcher, so one look falls after the
  // day's end.
  game.Wait(1.1s);
  EXPECT_EQ(game.Store().GetInt(kStage), 1);
  // Only the names are taken afresh when the list opens.
  EXPECT_THAT(ListTexts(game), IsSupersetOf({"IQ 101", "IQ 101 > IQ 102", "1/2", "complete_levels 1"}));
  EXPECT_EQ(LitBrain(), "12");
  EXPECT_EQ(RingFill("outer"), outerFill);

  game.Tap("quests");
  EnterLevel(game);
  QuitLevel(game);
  game.WaitForButton("play");
  EXPECT_THAT(ListTexts(game), IsSupersetOf({"IQ 101", "IQ 100 > IQ 101", "0/1"}));
  EXPECT_EQ(LitBrain(), "");
  EXPECT_EQ(RingFill("outer"), 0);

  game.Restart(24h);
  game.WaitForButton("play");
  EXPECT_EQ(game.Store().GetInt(kStage), 1);
}

INSTANTIATE_TEST_SUITE_P(EastAndWestOfUtc, QuestDays, testing::Values(9, -5));

// Each ending tried here costs exactly one stage: midnight seen live, three days slept through,
// and a stored day end that is no number. The stage goes from 9 to 8, 7 and 6.
TEST(DailyQuests, ADayRollsOnceHoweverItEnds) {
  Scenario scenario = OnStage(9);
  scenario.utcNow = kUtcMidnight - 10s;
  Game game(scenario);
  // The watcher looks once a second, so one look falls into the date's last second.
  game.Wait(15s);
  EXPECT_EQ(game.Store().GetInt(kStage), 8);
  EXPECT_EQ(game.Store().GetString("DailyQuestsOps"), DayEndText(kUtcMidnight + 24h));

  game.Restart(72h);
  game.Wait(5s);
  EXPECT_EQ(game.Store().GetInt(kStage), 7);

  game.Store().SetString("DailyQuestsOps", "soon");
  game.Restart();
  game.Wait(5s);
  EXPECT_EQ(game.Store().GetInt(kStage), 6);
}

// The failure spoils only the level in which it happened. The daily level won next adds to both
// counters, giving 2 levels but 1 first try.
TEST(DailyQuests, AWinAfterAFailureIsNoFirstTryButTheNextOneIs) {
  Game game(OnStage(3));
  EnterLevel(game);
  LoseAllHearts(game);
  game.Tap("revive");
  WaitForPlay(game);
  WinAndGoHome(game);
  EXPECT_EQ(game.Store().GetInt(kLevels), 1);
  EXPECT_EQ(game.Store().GetInt(kFirstTries), 0);

  EnterDailyLevel(game);
  PlayToWin(game);
  game.WaitForButton("tab-home");
  EXPECT_EQ(game.Store().GetInt(kLevels), 2);
  EXPECT_EQ(game.Store().GetInt(kFirstTries), 1);
}

// Compares the stored seconds with the time in the level's own end event. Counting twice would
// store double that value, and the ten seconds of waiting keep two zeros from passing as equal.
TEST(DailyQuests, EveryWayOutOfALevelCountsItsPlayTimeOnce) {
  struct Way {
    const char* name;
    std::function<void(Game&)> leave;
  };
  const auto failAndTap = [](std::vector<const char*> buttons) {
    return [buttons](Game& game) {
      LoseAllHearts(game);
      for (const char* button : buttons) game.WaitAndTap(button);
    };
  };
  const Way ways[] = {
      {"next level", [](Game& game) { PlayToWin(game), game.WaitAndTap("next"); }},
      {"coins", failAndTap({"revive"})},
      {"ad", [&](Game& game) { failAndTap({"watch-ad"})(game), game.WatchAd(); }},
      {"giving up",
       [&](Game& game) { failAndTap({"close"})(game), game.WaitForButton("try-again"), game.Tap("close"); }},
      {"quit", QuitLevel},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Scenario scenario = OnStage(3);
    scenario.remoteConfig["add_heart_active"] = true;
    Game game(scenario);
    EnterLevel(game);
    game.Wait(10s);
    way.leave(game);
    game.RunFrames(2);
    const int seconds = game.Events("level_end").at(0)["timetobeat"];
    EXPECT_GE(seconds, 10);
    EXPECT_EQ(game.Store().GetInt(kSecondsPlayed), seconds);

    // Closing the game counts play time too, so it must not add the finished attempt again.
    game.Quit();
    EXPECT_EQ(game.Store().GetInt(kSecondsPlayed), seconds);
  }
}

TEST(DailyQuests, ClosingTheAppInALevelCountsItsTimeAndCostsTheFirstTry) {
  Game game(OnStage(3));
  game.WaitForButton("play");
  game.Restart();
  EXPECT_EQ(game.Store().GetInt("IsFirstTry", 1), 1);

  EnterLevel(game);
  // Stops one second short of a minute. The list counts whole minutes, so 59 seconds show as 0/1,
  // and on stage 3 only the play time task has a target of 1.
  game.WaitUntil([] { return ReferenceHolder::GameManager->Timer().GetElapsedTime() == 59; }, 60s);
  game.Restart();
  EXPECT_EQ(game.Store().GetInt(kSecondsPlayed), 59);
  EXPECT_EQ(game.Store().GetInt("IsFirstTry", 1), 0);
  EXPECT_THAT(ListTexts(game), Contains("0/1"));
}

// One wrong target in stage 5 rejects the whole remote table, although the game is on stage 1, and
// the shipped tasks appear instead.
TEST(DailyQuests, BrokenRemoteStagesGiveWayToTheShippedOnesAndARunningStageKeepsItsTargets) {
  Scenario scenario = OnStage(1);
  scenario.remoteConfig["daily_quests"]["stages"][4]["tasks"][0]["target"] = 0;
  Game game(scenario);
  EXPECT_THAT(ListTexts(game), IsSupersetOf({"Complete 3 levels", "0/3", "0/2", "0/5"}));
  EXPECT_THAT(game.log.Lines(LogType::Error), ElementsAre(HasSubstr("stage 5 has a target of 0")));

  // A running stage takes its targets from the store, not from the table: 17 shows after the
  // restart, while the task's name still speaks of 3 levels.
  game.Store().SetInt("CompletedLevelsQuestsTargetValue", 17);
  game.Restart();
  EXPECT_THAT(ListTexts(game), IsSupersetOf({"Complete 3 levels", "0/17"}));
}

TEST(QuestWidget, ComesHomeAsItWasLeftAndThenCatchesUpBeforeInputReturns) {
  Game game(OnStage(5));
  EnterLevel(game);
  game.Store().SetInt(kLevels, 7);
  game.Store().SetInt(kFirstTries, 3);
  game.Store().SetInt(kSecondsPlayed, 60);
  QuitLevel(game);

  game.WaitUntil([&] { return game.Look().HasText("Daily Quests"); });
  // With 7 of 5, 3 of 5 and 60 of 60 seconds, the tasks count as 1, 0.6 and 1. Their mean times
  // 178 is 154.27, cut to 154.
  constexpr float kBarFill = 154.0f / 178;
  const auto rings = [] { return RingFill("outer") + RingFill("middle") + RingFill("inner"); };
  const auto onScreen = [](std::string_view part) {
    const Node& node = WidgetPart(part);
    return node.WorldTransform().Bounds(node.LocalRect());
  };
  float shown = 0;
  // The condition is evaluated on each frame, so the expectations inside watch the whole
  // animation. From 0 on, the rings may only grow, by at most 0.1 together, which rules out a jump
  // to the final fill.
  game.WaitUntil([&] {
    EXPECT_THAT(rings() - shown, testing::AllOf(testing::Ge(0), testing::Le(0.1f)));
    shown = rings();
    // The card is drawn with the bar where the day has brought it, so the bar does not move and its pill
    // does not swell.
    EXPECT_THAT(BarFill(), testing::AnyOf(testing::FloatEq(0), testing::FloatEq(kBarFill)));
    EXPECT_FLOAT_EQ(onScreen("IqPill").Width(), WidgetPart("IqPill").Width());
    EXPECT_TRUE(onScreen("IqPill").Intersection(onScreen("quests")).IsEmpty());
    return game.Look().input;
  });

  for (const bool isRestarted : {false, true}) {
    if (isRestarted) game.Restart();
    game.WaitForButton("play");
    EXPECT_EQ(RingFill("outer"), 1);
    // Seven of five is 1.4, so the full ring is turned by the surplus, 0.4 of 360 degrees, which
    // is 144.
    EXPECT_FLOAT_EQ(WidgetPart("outer").Find("RotationHolder")->Rotation(), -144);
    EXPECT_FLOAT_EQ(RingFill("middle"), 35.0f / 59);
    EXPECT_FLOAT_EQ(BarFill(), kBarFill);
    EXPECT_EQ(LitBrain(), "12345");
  }
}

// A stored count far beyond its target must not keep the player waiting for the ring's turn.
TEST(QuestWidget, ACountFarBeyondItsTargetGivesInputBackSoon) {
  Game game(OnStage(1));
  EnterLevel(game);
  game.Store().SetInt(kLevels, std::numeric_limits<int>::max());
  QuitLevel(game);
  game.WaitUntil([&] { return game.Look().HasText("Daily Quests"); });
  game.WaitUntil([&] { return game.Look().input; }, 15s);
  EXPECT_EQ(RingFill("outer"), 1);
}

// Suspends first, so the failure comes in a later frame, when the animation already counts as
// playing.
Task<> FailSoon() {
  co_await Delay(0.1s);
  throw std::runtime_error("broken");
}

TEST(QuestWidget, AnAnimationThatFailsOrIsStoppedNoLongerCountsAsPlaying) {
  Game game(OnStage(1));
  // The thrown error ends up in the log, and ~Game would otherwise fail the test for it.
  game.AllowExceptions();
  game.WaitForButton("play");
  DailyQuestsUI& widget = *DailyQuestsUI::Instance();
  for (const bool isStopped : {false, true}) {
    TaskHandle animation = widget.Spawn(widget.AnimateDailyQuestsAfter(FailSoon()));
    EXPECT_TRUE(widget.IsProgressAnimationPlaying());
    isStopped ? animation.Stop() : game.Wait(0.2s);
    EXPECT_FALSE(widget.IsProgressAnimationPlaying());
  }
}

TEST(QuestWidget, ATouchAnywhereClosesTheListOnceItIsOpen) {
  Game game(OnStage(1));
  const auto isOpenAfterAWhile = [&] {
    game.Wait(0.6s);
    return game.Look().HasText("first_win 1");
  };
  game.WaitAndTap("quests");
  // This touch comes right after the opening press, while the list still unfolds, and must not
  // close it.
  game.TapAt({20, 1200});
  EXPECT_TRUE(isOpenAfterAWhile());
  game.TapAt({20, 1200});
  EXPECT_FALSE(isOpenAfterAWhile());

  // A long press on the button closes it for good.
  ListTexts(game);
  // Press and release are a second apart, and together they may toggle the list only once; a
  // release taken as a tap of its own would open it again.
  game.Press(game.Look().FindButton("quests")->position);
  game.Wait(1s);
  game.Release();
  EXPECT_FALSE(isOpenAfterAWhile());

  // Leaving in mid-fold leaves nothing stuck.
  game.Tap("quests");
  game.Tap("play");
  WaitForPlay(game);
  WinAndGoHome(game);
  EXPECT_FALSE(isOpenAfterAWhile());
  EXPECT_THAT(ListTexts(game), Contains("first_win 1"));
}

}  // namespace
}  // namespace tandrel
