/*
 * Plays daily levels through the calendar over simulated days and checks which days can be played,
 * what the wins pay and how the screen unfolds. WithWins stores a run of won days before the game
 * starts, while PlayDaily starts the day that the calendar has chosen and returns its date from
 * the event, so the choice itself can be checked. Time moves only as the scenario and the waits
 * tell it to, which lets a whole month pass in one test.
 */
#include <algorithm>

#include "engine/draw/frame_builder.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/shapes.h"
#include "engine/ui/text.h"
#include "liveops/daily_challenges/daily_challenge_day_ui.h"
#include "play/level_play.h"

namespace tandrel {
namespace {

using namespace std::chrono_literals;

// It is noon of `today`, and the days from `first` to `last` are won.
Scenario WithWins(DateTime today, DateTime first, DateTime last) {
  Scenario scenario = AtLevel(3);
  scenario.utcNow = today + 12h;
  std::string dates;
  // Every date ends in a comma, the last one too: 4 and 5 March give "20270304,20270305,".
  for (DateTime date = first; date <= last; date = date.AddDays(1)) dates += date.ToString("yyyyMMdd,");
  scenario.stored["DailyChallengesCompletedDates"] = dates;
  return scenario;
}

void OpenCalendar(Game& game) {
  game.WaitAndTap("tab-daily");
  game.WaitForButton("next-month");
}

// Starts the level of the play button in view, and gives its date.
std::string PlayDaily(Game& game) {
  EnterDailyLevel(game);
  // Takes the newest event, as earlier daily levels of the same game have left theirs.
  return game.Events("daily_level_start").back()["level_date"];
}

int Trophies(Game& game) {
  return game.Store().GetInt("DailyChallengesTrophyCount");
}

// Counts texts that match as a whole, so "200" is not found within "2000".
auto CountOf(Game& game, const std::string& text) {
  return std::ranges::count(game.Look().texts, text);
}

TEST(Calendar, AMonthOfDailyWinsPaysEachMarkOnceAndEndsInTheTrophy) {
  constexpr int kDayOfTheKill = 7;
  Scenario scenario = AtLevel(3);
  scenario.utcNow = {2027, 2, 1, 9};
  Game game(scenario);

  for (int day = 1; day <= 28; ++day) {
    SCOPED_TRACE(day);
    const DateTime today(2027, 2, day);
    game.WaitForButton("play");
    // The card's date is written when a day is chosen, and the night has not chosen one.
    const DateTime chosen = day == 1 ? today : today.AddDays(-1);
    EXPECT_TRUE(game.Look().HasText(chosen.ToString("MMMM dd")));
    ASSERT_EQ(PlayDaily(game), today.ToString("yyyyMMdd"));
    PlayToWin(game);
    // Kills the game straight after the win that reaches the first mark, so its 200 coins must
    // neither be lost nor be paid twice after the restart.
    if (day == kDayOfTheKill) game.KillAndRestart();

    // The marks add up: 200 from day 7, 700 from day 15 and 1700 on day 28.
    EXPECT_EQ(Coins(game), kStartingCoins + (day >= 7) * 200 + (day >= 15) * 500 + (day == 28) * 1000);
    EXPECT_EQ(Trophies(game), day == 28);
    // After the restart the calendar is not open by itself, as it is after the other wins.
    if (day == kDayOfTheKill) OpenCalendar(game);
    // With nothing left to play in February, the calendar goes on to January.
    game.WaitForButton("play-daily");
    EXPECT_TRUE(game.Look().HasText("January 2027"));
    game.Tap("tab-home");
    EXPECT_TRUE(game.Look().HasText(today.ToString("MMMM dd")));
    game.Away(24h);
    game.Wait(1s);
  }

  game.Restart();
  OpenCalendar(game);
  // The last absence of the loop has led into 1 March.
  EXPECT_TRUE(game.Look().HasText("March 2027"));
  game.Tap("previous-month");
  EXPECT_TRUE(game.Look().HasText("28 WINS"));
  EXPECT_FALSE(game.Look().HasButton("play-daily"));
  EXPECT_EQ(Trophies(game), 1);
}

TEST(Calendar, OnlyADayThatHasComeAndIsNotWonCanBePlayed) {
  Game game(WithWins({2027, 3, 5}, {2027, 3, 4}, {2027, 3, 5}));
  OpenCalendar(game);
  const Vec2 first = game.Look().FindButton("day-1")->position;
  const Vec2 step = game.Look().FindButton("day-2")->position - first;
  // Days 4 to 6 share the first day's row, so their places follow from the distance between days 1
  // and 2. Days 4 and 5 are won and 6 is still to come, so the choice must stay on 3.
  for (const float day : {4, 5, 6}) game.TapAt(first + step * (day - 1));
  EXPECT_EQ(PlayDaily(game), "20270303");

  PlayToWin(game);
  game.WaitForButton("play-daily");
  game.Tap("next-month");
  EXPECT_TRUE(game.Look().HasText("April 2027"));
  EXPECT_TRUE(game.Look().HasText("30 WINS"));
  EXPECT_FALSE(game.Look().HasButton("play-daily"));

  game.Tap("tab-home");
  OpenCalendar(game);
  EXPECT_TRUE(game.Look().HasText("March 2027"));
  // Three pages back from March 2027 is December 2026.
  for (int page = 0; page < 3; ++page) game.Tap("previous-month");
  game.Tap("day-24");
  EXPECT_EQ(PlayDaily(game), "20261224");
}

TEST(Calendar, ADayThatWasGivenUpStaysOpenAndKeepsItsLevel) {
  Game game(AtLevel(3));
  OpenCalendar(game);
  for (int attempt = 0; attempt < 2; ++attempt) {
    game.Tap("day-2");
    EXPECT_EQ(PlayDaily(game), "20270302");
    QuitLevel(game);
    game.WaitForButton("play-daily");
    for (const char* text : {"March 2027", "Mon", "1", "31", "7 WINS", "1000"}) {
      EXPECT_TRUE(game.Look().HasText(text)) << text;
    }
  }
  const auto starts = game.Events("daily_level_start");
  // The second attempt gets the level of the first; giving up must not draw a new one.
  EXPECT_EQ(starts.at(0).at("level_no"), starts.at(1).at("level_no"));
}

TEST(Calendar, TheSearchForAnOpenDayEndsFiveYearsBack) {
  // Every day from 1 March 2022 is won, so the search finds nothing open and has to stop at its
  // limit instead of going on for ever.
  Game game(WithWins({2027, 3, 5}, {2022, 3, 1}, {2027, 3, 5}));
  OpenCalendar(game);
  EXPECT_TRUE(game.Look().HasText("March 2022"));
  EXPECT_FALSE(game.Look().HasButton("play-daily"));
}

TEST(Calendar, ARewardFloatsUpOnlyAfterTheWinThatReachesItsMark) {
  Game game(WithWins({2027, 3, 20}, {2027, 3, 1}, {2027, 3, 6}));
  // The first win is the seventh and reaches the mark, so a second "200" floats up beside the one
  // that stands there. The eighth reaches none and leaves just one.
  for (const int labels : {2, 1}) {
    EnterDailyLevel(game);
    PlayToWin(game);
    std::ptrdiff_t mostLabels = 0;
    game.WaitUntil([&] {
      // The floating label is gone by the time the button returns, so the highest count is
      // gathered on the way.
      mostLabels = std::max(mostLabels, CountOf(game, "200"));
      return game.Look().HasButton("play-daily");
    });
    EXPECT_EQ(mostLabels, labels);
    EXPECT_EQ(CountOf(game, "200"), 1);
  }
}

TEST(Calendar, APlayerWhoDoesNotWaitForItToUnfoldLosesNothing) {
  Game game(WithWins({2027, 3, 20}, {2027, 3, 1}, {2027, 3, 3}));
  OpenCalendar(game);
  // The first wins fill the quests' rings, whose animation keeps input blocked.
  for (const char* day : {"day-7", "day-8", "day-9", "day-10"}) {
    game.WaitForButton("play-daily");
    game.Tap(day);
    EnterDailyLevel(game);
    PlayToWin(game);
  }
  game.WaitAndTap("next-month");
  // Makes sure that the page was turned before the days had come in; otherwise the case would go
  // untested.
  ASSERT_FALSE(game.Look().HasText("30")) << "The days have come in already.";
  game.Wait(4s);
  // April has no day to play yet, so the end of the unfolding turns back to the latest open day.
  EXPECT_TRUE(game.Look().HasText("March 2027"));
  EXPECT_TRUE(game.Look().HasText("30"));
  EXPECT_TRUE(game.Look().HasButton("play-daily"));

  game.Tap("day-11");
  EnterDailyLevel(game);
  PlayToWin(game);
  game.WaitUntil([&] { return game.Look().HasButton("tab-home"); });
  ASSERT_FALSE(game.Look().HasText("March 2027")) << "It has unfolded already.";
  game.Tap("tab-home");
  // Leaving during the unfolding must not lose the choice of a day: the latest open one is 20
  // March, and after its win 19 March.
  EXPECT_EQ(PlayDaily(game), "20270320");
  PlayToWin(game);
  EXPECT_EQ(PlayDaily(game), "20270319");
  // Nine days are won by now, past the mark at 7 and short of the one at 15, so 200 is paid once.
  EXPECT_EQ(Coins(game), kStartingCoins + 200);
}

TEST(Calendar, ItsDaysComeInOverTilesThatAreThereFromTheStart) {
  // Both ways back into the calendar are watched, after a win and after giving up.
  for (const bool isWon : {false, true}) {
    SCOPED_TRACE(isWon ? "won" : "given up");
    Game game(AtLevel(3));
    EnterDailyLevel(game);
    if (isWon) {
      PlayToWin(game);
    } else {
      QuitLevel(game);
    }
    game.WaitUntil([] { return SceneTree::Current().SceneRoot().Find("Calendar")->IsActiveInScene(); });
    int framesWithAHiddenTitle = 0;
    while (!game.Look().HasButton("play-daily")) {
      for (const DailyChallengeDayUI* day : SceneTree::Current().SceneRoot().GetAll<DailyChallengeDayUI>()) {
        if (!day->IsUsed()) continue;
        const auto panels = day->GetNode().GetAll<Panel>();
        // The tile under a day that has come and the one under a day to come.
        EXPECT_GE(std::ranges::count_if(panels, [](const Panel* panel) { return panel->Alpha() == 1; }), 2)
            << "day " << day->DayNo();
      }
      const auto titles = SceneTree::Current().SceneRoot().Find("Calendar")->GetAll<Text>();
      framesWithAHiddenTitle +=
          std::ranges::any_of(titles, [](const Text* text) { return text->Alpha() == 0; });
      // Ends the test at the first bad frame instead of repeating the message for all that follow.
      ASSERT_FALSE(testing::Test::HasFailure());
      game.RunFrames();
    }
    // Without such a frame the loop would have watched a calendar that was already complete, and
    // the tile checks would prove little.
    EXPECT_GT(framesWithAHiddenTitle, 0) << "the days come in one by one";
  }
}

TEST(Calendar, ItsSunCostsNoDrawingWhileAnotherTabIsShown) {
  Game game(AtLevel(3));
  FrameBuilder builder;
  // Builds the same view twice, a tenth of a second apart; a difference between the lists means
  // that something drawn has changed.
  const auto isMoving = [&] {
    DrawList before, after;
    builder.Build({{0, 0}, {1080, 2340}}, before);
    game.Wait(0.1s);
    builder.Build({{0, 0}, {1080, 2340}}, after);
    return before != after;
  };
  game.WaitForButton("play");
  // Lets the opening animations run out, as they would count as movement too.
  game.Wait(3s);
  EXPECT_FALSE(isMoving());
  OpenCalendar(game);
  game.Wait(3s);
  EXPECT_TRUE(isMoving());
}

}  // namespace
}  // namespace tandrel
