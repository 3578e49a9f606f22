/*
 * Plays the tutorial through the screen and checks its steps, its events and what it leaves in the
 * store. The helpers build on one another: PlayTutorial waits for the scene and for a first
 * selectable tile, then links the lit tiles title by title until the main scene loads. The tests
 * go from a first launch with ads and popups, over link order and the pointing hand, to abandoned
 * runs and replays started from the settings.
 */
#include <cmath>

#include "engine/core/files.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_tree.h"
#include "foundation/reference_holder.h"
#include "liveops/live_ops_manager.h"
#include "play/level_play.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/board/tile_controller.h"

namespace tandrel {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using Cells = std::vector<Vec2i>;

void WaitForScene(Game& game, std::string_view scene) {
  game.WaitUntil([&] { return game.Look().scene == scene; });
}

// Waiting for the scene is not enough, since tiles stand on the board for a while before they can
// be selected.
void WaitForFirstStep(Game& game) {
  WaitForScene(game, "TutorialScene");
  game.WaitUntil([&] { return !Selectable(game).empty(); });
}

// Links whatever is lit, as someone who reads nothing would.
void PlayTutorial(Game& game) {
  WaitForFirstStep(game);
  for (const char* title : {"LINK YOUR FIRST PAIR", "PUT WORDS INTO CATEGORIES", "MOVE ON TO THE NEXT LINK",
                            "LINK THROUGH THE BLANK SPACES", "CLEAR THE AREA"}) {
    game.Wait(0.7s);
    EXPECT_TRUE(game.Look().HasText(title)) << title;
    // The lit tiles are read afresh in each round, because the last link changed them.
    Link(game, Selectable(game));
  }
  WaitForScene(game, "MainScene");
}

// Closes every ad and popup until the button, or else a board, has been within reach for a while.
void CloseAllUntil(Game& game, std::string_view button) {
  // Counts calm seconds in a row: a check that finds neither the button nor a tile sets the count
  // back to zero. Three in a row end the loop, and a sixtieth round without them fails with the
  // screen's contents.
  for (int calmSeconds = 0, seconds = 0; calmSeconds < 3; ++seconds) {
    ASSERT_LT(seconds, 60) << game.Look().ToJson();
    if (game.Look().HasButton("close")) game.Tap("close");
    game.Wait(1s);
    calmSeconds = game.Look().HasButton(button) || !game.Look().tiles.empty() ? calmSeconds + 1 : 0;
  }
}

std::vector<int> Steps(const Game& game, std::string_view event) {
  std::vector<int> steps;
  for (const auto& params : game.Events(event)) steps.push_back(params["step"]);
  return steps;
}

int Completions(const Game& game) {
  // A file that cannot be read counts as empty, which gives zero completions.
  const std::string records = ReadFile(game.dataFolder / "attribution.jsonl").value_or("");
  int count = 0;
  for (std::size_t at = 0; (at = records.find("TutorialCompleted", at)) != std::string::npos; ++at) ++count;
  return count;
}

// What the screen says, beside the words on the board.
std::vector<std::string> Captions(const Sight& sight) {
  std::vector<std::string> captions = sight.texts;
  // Erases every text equal to a tile's word, so a caption with the same wording would go too.
  for (const Sight::Tile& tile : sight.tiles) std::erase(captions, tile.text);
  return captions;
}

// Looks the node up anew at each call, so no reference outlives a scene change. The scene must
// hold a node of this name, as the result is dereferenced unchecked.
Node& Hand() {
  return *SceneTree::Current().SceneRoot().Find("Hand");
}

TEST(FirstRun, LeadsFromTheConsentFormThroughTheTutorialAndFiveLevels) {
  Game game({.hasConsented = false, .hasAdBreaks = true, .hasWelcomeOffer = true});
  game.WaitAndTap("accept");
  PlayTutorial(game);

  WaitForPlay(game);
  LinkAPair(game);
  FollowCategoryIntroduction(game);
  for (int level = 1; level <= 5; ++level) {
    EnterLevel(game);
    EXPECT_TRUE(game.Look().HasText("Level " + std::to_string(level)));
    if (level == 2) {
      MakeWrongLink(game);
      TapToContinue(game);
    }
    PlayToWin(game);
    CloseAllUntil(game, "next");
    game.Tap("next");
    CloseAllUntil(game, "play");
  }
  EXPECT_EQ(game.Store().GetInt("PlayerLevel"), 6);
  // Steps 101 to 105 belong to the five titles in PlayTutorial, while 8 and 4 start later in play.
  // The list is in order of occurrence, not of number.
  EXPECT_THAT(Steps(game, "tutorial_start"), ElementsAre(101, 102, 103, 104, 105, 8, 4));
  EXPECT_EQ(Steps(game, "tutorial_end"), Steps(game, "tutorial_start"));
  EXPECT_EQ(Completions(game), 1);
  EXPECT_THAT(game.log.Lines(LogType::Error), IsEmpty());

  game.Restart();
  CloseAllUntil(game, "play");
  // Still the seven from above, so the restart began no step again.
  EXPECT_THAT(game.Events("tutorial_start"), SizeIs(7));
}

TEST(Tutorial, OffersOnlyTheStepsTilesAndTakesThemInAnyOrder) {
  Game game;
  game.WaitUntil([&] { return !game.Look().tiles.empty(); });
  const auto firstStep = ElementsAre("How to Play", "LINK YOUR FIRST PAIR", HasSubstr("TWO WORDS"));
  EXPECT_THAT(Captions(game.Look()), firstStep);
  game.Wait(0.8s);
  // The tiles are visible but take no links yet, so all nine must remain.
  Link(game, {{0, 0}, {1, 0}, {2, 0}});
  EXPECT_THAT(game.Look().tiles, SizeIs(9));
  EXPECT_THAT(game.Look().buttons, IsEmpty());

  WaitForFirstStep(game);
  EXPECT_THAT(Captions(game.Look()), firstStep);
  EXPECT_EQ(Selectable(game), (Cells{{1, 0}, {2, 0}}));
  // The chain strays over {0, 0}, which is not selectable, and returns to its start. Nothing may
  // merge, and the hand hides only while the chain is held.
  HoldChain(game, {{1, 0}, {0, 0}, {2, 0}, {1, 0}});
  EXPECT_FALSE(Hand().IsActive());
  game.Release();
  EXPECT_TRUE(Hand().IsActive());
  EXPECT_THAT(game.Look().tiles, SizeIs(9));

  // Drops the sounds made so far, so that the check near the end covers only the links from here
  // on.
  game.Recorded().sounds.clear();
  // A merged stack rests on the last cell of its chain: {2, 0} into {1, 0} leaves {1, 0} to be
  // linked next.
  Link(game, {{2, 0}, {1, 0}});
  EXPECT_EQ(Selectable(game), (Cells{{1, 0}, {2, 1}}));
  Link(game, {{1, 0}, {2, 1}});

  // Two of three leave the step open, and the hand leads on from the new stack.
  Link(game, {{1, 1}, {0, 1}});
  EXPECT_EQ(Selectable(game), (Cells{{0, 1}, {2, 2}}));
  EXPECT_THAT(Steps(game, "tutorial_end"), ElementsAre(101, 102));
  const auto isHandOn = [&](Vec2i cell) {
    // The hand has a world position and the tile a screen one, so the hand is projected and its y
    // flipped before the two are compared.
    const Vec2 pixel = FlipY(Camera::Main().WorldToScreen(Hand().WorldPosition()));
    const Vec2 miss = pixel - TileAt(game, cell).position;
    return Hand().IsActive() && std::hypot(miss.x, miss.y) < 5;
  };
  // Coming back to {0, 1} shows that the hand repeats its path instead of stopping at the second
  // tile.
  for (const Vec2i cell : Cells{{0, 1}, {2, 2}, {0, 1}}) {
    game.WaitUntil([&] { return isHandOn(cell); }, 4s);
    EXPECT_EQ(Hand().Scale().x, 1);
  }
  Link(game, {{2, 2}, {0, 1}});

  // The step needs two links into {0, 0}. The flag must still be unset after the first and be
  // stored with the second, before the main scene loads.
  Link(game, {{0, 2}, {0, 0}});
  EXPECT_FALSE(game.Store().GetInt("TutorialSceneCompleted"));
  Link(game, {{1, 2}, {0, 0}});
  EXPECT_FALSE(Hand().IsActive());
  EXPECT_EQ(game.Store().GetInt("TutorialSceneCompleted"), 1);
  // Merges and completions alike, the tutorial's links sound only as they grow.
  EXPECT_THAT(game.Recorded().sounds, Each(MatchesRegex("link_[0-9]")));

  // The cells' backdrops shrink away as the screen clears, and go for good.
  game.Wait(0.7s);
  // The board is inspected next, so the tutorial scene must not have been left yet.
  ASSERT_EQ(game.Look().scene, "TutorialScene");
  for (const auto& child : ReferenceHolder::GridManager->GetNode().Children())
    EXPECT_TRUE(child->Get<TileController>()) << child->Name();
}

TEST(Tutorial, StartsOverWhenItWasLeftUnfinished) {
  Game game;
  WaitForFirstStep(game);
  Link(game, Selectable(game));
  // The first link was already made, yet PlayTutorial expects the first title again.
  game.Restart();
  PlayTutorial(game);
}

TEST(Tutorial, IsSkippedWhenItsLevelIsTooSmall) {
  Scenario scenario = OnBoard({"35_1 35_2"}, {}, 0);
  // With an empty store this is a first launch, which would normally open the tutorial. The board
  // of two tiles cannot hold its steps, so the main scene follows and one error is logged.
  scenario.stored.clear();
  Game game(scenario);
  WaitForScene(game, "MainScene");
  WaitForPlay(game);
  EXPECT_THAT(game.log.Lines(LogType::Error), SizeIs(1));
}

TEST(Tutorial, LiveEventsThatRunOutDuringAReplayWaitForTheMainScene) {
  Scenario scenario = AtLevel(7);
  scenario.stored["DailyQuestStageIndex"] = 3;
  scenario.stored["StarHuntOps"] = std::to_string(scenario.utcNow.AddDays(3).Ticks());
  // The prime time has five minutes left and the hunt three days, so the 24 hours away outlast
  // only the former. A little under two days remain of the hunt, hence the 1d 23h below.
  scenario.stored["StarHuntOpsPrime"] = std::to_string((scenario.utcNow + 5min).Ticks());
  Game game(scenario);
  game.WaitAndTap("settings");
  ASSERT_TRUE(LiveOpsManager::IsPrimeTime());
  game.WaitAndTap("tutorial");
  WaitForFirstStep(game);
  game.Away(24h);
  game.Wait(3s);
  // The stage holds still while the tutorial is up and drops to 2 only in the main scene.
  EXPECT_EQ(game.Store().GetInt("DailyQuestStageIndex"), 3);

  PlayTutorial(game);
  game.RunFrames();
  // At once, or its banner would slide in.
  EXPECT_FALSE(LiveOpsManager::IsPrimeTime());
  game.WaitForButton("play");
  game.Wait(3s);
  EXPECT_TRUE(game.Look().HasText("1d 23h"));
  EXPECT_EQ(game.Store().GetInt("DailyQuestStageIndex"), 2);
  EXPECT_EQ(game.Store().GetInt("CompletedLevelsQuestsCurrentValue"), 0);
  EXPECT_EQ(game.Store().GetInt("CurrentStarCount"), 0);
  EXPECT_THAT(game.log.Lines(LogType::Error), IsEmpty());
}

TEST(Tutorial, AReplayFromInsideALevelLeavesNothingBehind) {
  for (const auto enter : {EnterLevel, EnterDailyLevel}) {
    Game game(AtLevel(7));
    enter(game);
    MakeWrongLink(game);
    game.WaitAndTap("settings");
    game.WaitAndTap("tutorial");
    WaitForFirstStep(game);
    EXPECT_TRUE(game.Look().input);

    game.Wait(1s);
    const std::vector<std::string> texts = game.Look().texts;
    // Longer than any daily level lasts.
    game.Wait(10min);
    EXPECT_EQ(game.Look().texts, texts);
    EXPECT_THAT(game.Look().buttons, IsEmpty());
    EXPECT_THAT(game.Events("daily_level_end"), IsEmpty());

    PlayTutorial(game);
    EXPECT_EQ(Completions(game), 1);
    EnterLevel(game);
    PlayToWin(game);
    game.WaitForButton("next");
    // The level left for the tutorial must not report an end, so the only one comes from the level
    // won afterwards.
    EXPECT_THAT(game.Events("level_end"), SizeIs(1));
    EXPECT_EQ(game.Store().GetInt("PlayerLevel"), 8);
    EXPECT_THAT(game.log.Lines(LogType::Error), IsEmpty());
  }
}

}  // namespace
}  // namespace tandrel
