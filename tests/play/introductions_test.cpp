/*
 * Plays the introductions that stop a level for a first lost heart, a first category stack, a
 * stocked word bank or a booster. A test makes one due by leaving its flag out of the stored
 * values, and sets it off with a link or a direct call. It then checks the stopped state, the
 * text, the reachable buttons, the stored flag and the reported events. Taps that come too early
 * are ignored, which is why `TapToContinue` waits first.
 */
#include "engine/scene/scene_tree.h"
#include "play/level_play.h"
#include "puzzle/hearts/health_controller.h"
#include "puzzle/tutorial/ftue_manager.h"
#include "ui/level/category_info_ui.h"
#include "ui/level/game_play_screen.h"
#include "ui/level/top_bar_ui.h"

namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;
using Cells = std::vector<Vec2i>;

constexpr const char* kInfoFlag = "FirstInfoIntroductionSeen";
const std::vector<std::string> kRows{"35_1 35_2 35_3 52_1", "44_1 44_2 52_2 52_3"};

// `AtLevel` stores such flags as 1, so erasing one is what makes its introduction due.
Scenario Unseen(Scenario scenario, std::initializer_list<const char*> flags) {
  for (const char* flag : flags) scenario.stored.erase(flag);
  return scenario;
}

// The events are those of all runs, so a repeat after a restart fails here too. The ASSERT leaves
// only this helper, not the test that called it.
void ExpectReportedOnce(const Game& game, int step, std::string_view type) {
  for (const char* name : {"tutorial_start", "tutorial_end"}) {
    ASSERT_THAT(game.Events(name), SizeIs(1)) << name;
    EXPECT_EQ(game.Events(name)[0]["step"], step);
    EXPECT_EQ(game.Events(name)[0]["tutorial_type"], type);
  }
}

bool IsPillOpen() {
  return GamePlayScreen::Instance()->view.infoUI.IsOpen();
}

TEST(Introduction, TheFirstHeartBreaksLateAndWaitsForATapAfterASecond) {
  Game game(Unseen(OnBoard(kRows), {"FirstHeart"}));
  EnterLevel(game);
  const auto hearts = [] { return HealthController::Instance()->CurrentHealth(); };
  MakeWrongLink(game);
  // At 0.5 seconds the heart is still whole and the tap comes too early to dismiss anything. By
  // 3.5 seconds the count has gone from 3 to 2 and the text is up.
  game.Wait(0.5s);
  game.TapAt({540, 1800});
  EXPECT_EQ(hearts(), 3);
  game.Wait(3s);
  EXPECT_EQ(hearts(), 2);
  EXPECT_TRUE(game.Look().HasText("Each mistake costs a heart!\nIf you make 3 mistakes, you will lose."));
  EXPECT_EQ(game.Look().state, "Stop");
  EXPECT_THAT(game.Look().buttons, IsEmpty());
  const Node& caption = GamePlayScreen::Instance()->view.topBar.view.levelText.GetNode();
  EXPECT_FALSE(caption.IsActiveInScene());

  TapToContinue(game);
  EXPECT_TRUE(game.Look().HasButton("settings"));
  EXPECT_TRUE(caption.IsActiveInScene());
  // After the introduction a mistake costs its heart without the delay, here from 2 to 1, and adds
  // no report.
  MakeWrongLink(game);
  game.RunFrames();
  EXPECT_EQ(hearts(), 1);
  ExpectReportedOnce(game, 4, "heart");
}

TEST(Introduction, TheCategoryNameEndsOnlyWhenTheStackIsHeld) {
  Game game(Unseen(OnBoard(kRows), {kInfoFlag}));
  EnterLevel(game);
  // A completed category leaves no stack to hold.
  Link(game, {{0, 1}, {1, 1}});
  EXPECT_EQ(game.Look().state, "Play");

  Link(game, {{1, 0}, {0, 0}});
  EXPECT_THAT(game.Look().buttons, IsEmpty());
  game.Wait(3s);
  EXPECT_TRUE(game.Look().HasText("Here is the category name!"));
  EXPECT_TRUE(IsPillOpen());
  TapToContinue(game);
  WaitForPlay(game);
  EXPECT_TRUE(game.Look().HasText("You can always tap and hold\nto see the category name!"));
  EXPECT_FALSE(IsPillOpen());

  // This link must do nothing, because in the second phase the stack at {0, 0} is the one tile
  // that can be picked up. The stored 2 marks an introduction that has begun and not ended; the
  // hold turns it into 1.
  Link(game, {{2, 1}, {3, 1}});
  EXPECT_EQ(Selectable(game), (Cells{{0, 0}}));
  EXPECT_EQ(game.Store().GetInt(kInfoFlag), 2);

  HoldChain(game, {{0, 0}});
  EXPECT_TRUE(IsPillOpen());
  // Tile {2, 0} stands between the held stack and {3, 0}.
  EXPECT_THAT(Selectable(game), testing::Not(testing::Contains(Vec2i{3, 0}))) << "It is out of sight.";
  game.Release();
  // Of the eight tiles, two left with category 44 and two became one stack, which makes five.
  EXPECT_THAT(Selectable(game), SizeIs(5));
  EXPECT_TRUE(game.Look().HasButton("settings"));
  EXPECT_EQ(game.Store().GetInt(kInfoFlag), 1);
  Link(game, {{2, 1}, {3, 1}});
  game.Wait(1s);
  ExpectReportedOnce(game, 8, "info");
}

TEST(Introduction, TheCategoryBubbleStaysOnScreenAndOffItsStack) {
  const std::vector<std::string> tall{"35_1 35_2", "35_3 35_4", "35_5 35_6", "35_7 35_8", "52_1 52_2",
                                      "52_3 52_4", "44_1 44_2", "44_3 44_4", "44_5 44_6"};
  for (const int row : {0, 4, 5, 8}) {
    Scenario scenario = Unseen(OnBoard(tall), {kInfoFlag});
    scenario.screenSize = {1080, 1920};
    Game game(scenario);
    EnterLevel(game);
    Link(game, {{0, row}, {1, row}});
    game.Wait(1s);

    const Node& bubble = *SceneTree::Current().SceneRoot().Find("Bubble");
    const float bottom = bubble.WorldPosition().y + bubble.LocalRect().min.y;
    // The flip makes the tile's y run the same way as the world's. With the stack at 800, for
    // example, the bubble's bottom must be over 900 or its top under 600.
    const float stack = FlipY(TileAt(game, {1, row}).position).y;
    EXPECT_GT(bottom, 150) << row;
    EXPECT_TRUE(bottom > stack + 100 || bottom + bubble.Height() < stack - 200) << row;
  }
}

TEST(Introduction, AnInterruptedCategoryNameCountsAsSeen) {
  for (const bool isKilled : {false, true}) {
    Game game(Unseen(OnBoard(kRows), {kInfoFlag}));
    EnterLevel(game);
    LinkAPair(game);
    game.Wait(1s);
    isKilled ? game.Kill() : game.Quit();
    // A kill leaves the 2 of an unfinished introduction, while a quit stores 1. Both must keep it
    // from coming back.
    EXPECT_EQ(game.Store().GetInt(kInfoFlag), isKilled ? 2 : 1);

    EnterLevel(game);
    LinkAPair(game);
    game.Wait(1s);
    EXPECT_EQ(game.Look().state, "Play");
    EXPECT_FALSE(IsPillOpen());
  }
}

TEST(Introduction, ADailyLevelsClockStandsOnlyWhileTheCategoryNameStopsPlay) {
  Game game(Unseen(AtLevel(5), {kInfoFlag}));
  EnterDailyLevel(game);
  LinkAPair(game);
  const int seconds = SecondsLeft();
  game.WaitUntil(FTUEManager::IsWaitingForTap);
  game.Wait(5s);
  EXPECT_EQ(game.Look().state, "Stop");
  EXPECT_EQ(SecondsLeft(), seconds);

  // The second phase gives play back for the hold that it teaches, and the clock runs with it.
  TapToContinue(game);
  WaitForPlay(game);
  const int resumed = SecondsLeft();
  game.Wait(10s);
  ASSERT_TRUE(FTUEManager::IsIntroducing());
  EXPECT_EQ(game.Look().state, "Play");
  // Whole seconds are compared, so the ten that passed may show as nine or eleven.
  EXPECT_NEAR(SecondsLeft(), resumed - 10, 1);
}

TEST(Introduction, Level31WaitsForTheWordBankAndComesBeforeTheCategoryName) {
  Game game(Unseen(AtLevel(31), {"FirstInventorySeen", kInfoFlag}));
  EnterLevel(game);
  LinkAPair(game);
  game.Wait(2s);
  // A tap elsewhere must not end this introduction; the word bank is the one button left to press.
  game.TapAt({540, 900});
  game.Wait(2s);
  EXPECT_TRUE(game.Look().HasText("Tap your Word Bank to get\nnew words once you have\nsome space!"));
  EXPECT_EQ(game.Look().state, "Stop");
  EXPECT_THAT(game.Look().buttons, ElementsAre(Field(&Sight::Control::name, "word-bank")));

  game.Tap("word-bank");
  game.RunFrames();
  EXPECT_EQ(game.Look().state, "Play") << "as soon as a word has left the bank";
  ExpectReportedOnce(game, 7, "inventory");
  // Between the words that are still landing, and into the next introduction, which the landing must not
  // undo.
  LinkAPair(game);
  game.Wait(2s);
  EXPECT_EQ(game.Look().state, "Stop");
  FollowCategoryIntroduction(game);
  PlayToWin(game);
  game.WaitForButton("next");
  EXPECT_THAT(game.Events("tutorial_start"), SizeIs(2));
}

// The settings sheet, closed while a shuffle still runs, gives play back before the board does; a link then
// opens the word bank's introduction beneath the shuffle.
TEST(Introduction, TheWordBankCanBeTappedWhenItsLinkComesBeforeTheBoardHasSettled) {
  Game game(Unseen(AtLevel(31), {"FirstInventorySeen", kInfoFlag}));
  EnterLevel(game);
  game.Tap("shuffle");
  game.Tap("settings");
  // The sheet takes its close only once it is up.
  game.WaitUntil([&] {
    if (game.Look().HasButton("close")) game.Tap("close");
    return game.Look().state == "Play";
  });
  // The hint button is out of reach while the shuffle runs, so its absence proves that the link
  // below comes early enough.
  ASSERT_FALSE(game.Look().HasButton("hint")) << "the shuffle still runs";
  LinkAPair(game);
  game.Wait(2s);
  EXPECT_TRUE(game.Look().HasText("Tap your Word Bank to get\nnew words once you have\nsome space!"));
  EXPECT_EQ(game.Look().state, "Stop");

  game.WaitAndTap("word-bank");
  game.RunFrames();
  EXPECT_EQ(game.Look().state, "Play");
  ExpectReportedOnce(game, 7, "inventory");
  game.WaitForButton("hint");
}

// The flag is missing and the level is the right one, so the empty bank alone must hold the
// introduction back.
TEST(Introduction, AnEmptyWordBankIsNotIntroduced) {
  Game game(Unseen(OnBoard(kRows, {}, 31), {"FirstInventorySeen"}));
  EnterLevel(game);
  LinkAPair(game);
  EXPECT_EQ(game.Look().state, "Play");
}

TEST(Introduction, EachBoosterStandsAloneUntilATap) {
  struct Case {
    void (FTUEManager::*introduce)();
    const char* button;
    const char* flag;
    int step;
    const char* type;
    bool isKeyPressed;
  };
  // The two cases also split the ways to go on: the hint's ends with a tap, the shuffle's with the
  // Enter key.
  for (const Case& each : {Case{&FTUEManager::OnHintBoosterIntroduced, "hint", "FirstHintIntroductionSeen", 6,
                                "hintBooster", false},
                           Case{&FTUEManager::OnShuffleBoosterIntroduced, "shuffle",
                                "FirstShuffleIntroductionSeen", 5, "shuffleBooster", true}}) {
    Game game(AtLevel(20));
    EnterLevel(game);
    (*FTUEManager::Instance().*each.introduce)();
    game.Wait(1s);
    EXPECT_EQ(game.Look().state, "Stop");
    EXPECT_THAT(game.Look().buttons, ElementsAre(Field(&Sight::Control::name, each.button)));
    // The flag is written when the introduction ends, not when it opens.
    EXPECT_FALSE(game.Store().GetInt(each.flag));

    if (each.isKeyPressed) {
      game.WaitUntil(FTUEManager::IsWaitingForTap);
      game.Type(EditKey::Enter);
    } else {
      TapToContinue(game);
    }
    EXPECT_EQ(game.Look().state, "Play");
    EXPECT_EQ(game.Store().GetInt(each.flag), 1);
    ExpectReportedOnce(game, each.step, each.type);
  }
}

}  // namespace
}  // namespace tandrel
