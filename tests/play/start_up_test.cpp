/*
 * Launches the whole game from a chosen stored state, waits until a scene, a button or an event
 * turns up, and then judges the screen, the recorded events or the error log. Restarting the same
 * Game keeps what was stored and recorded, so the later half of a test can check that something
 * happened just once across launches.
 */
#include "play/game.h"

namespace tandrel {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

void WaitForMainScene(Game& game, Seconds limit = Game::kPatience) {
  game.WaitUntil([&] { return game.Look().scene == "MainScene"; }, limit);
}

TEST(StartUp, AReturningPlayerIsInTheMainScenePromptly) {
  Game game({.stored = {{"TutorialSceneCompleted", 1}}});
  WaitForMainScene(game, 2.7s);
  EXPECT_FALSE(game.Look().HasButton("accept"));
  EXPECT_FALSE(game.Look().HasButton("console"));
  EXPECT_THAT(game.log.Lines(LogType::Error), IsEmpty());
}

TEST(StartUp, TheConsentFormStaysUntilItIsAcceptedAndIsReportedOnce) {
  Game game({.stored = {{"TutorialSceneCompleted", 1}}, .hasConsented = false});
  game.WaitForButton("accept");
  EXPECT_TRUE(game.Look().HasText("Nothing. The game is not connected to any server."));

  // The form was left unanswered, so this launch has to bring it back for the tap below.
  game.Restart();
  WaitForMainScene(game, 63s);
  game.Wait(3s);
  EXPECT_THAT(game.Look().buttons, SizeIs(1));
  game.Tap("accept");
  game.Wait(6s);
  EXPECT_FALSE(game.Look().HasText("Your Privacy"));

  game.Restart();
  WaitForMainScene(game, 2.7s);
  // Gives a second report time to arrive, or the count of one could pass too early.
  game.Wait(6s);
  ASSERT_THAT(game.Events("ump_consent"), SizeIs(1));
  EXPECT_EQ(game.Events("ump_consent")[0]["result"], "obtained");
}

TEST(StartUp, AKillDoesNotDrawThePlayerIntoATestAgain) {
  Game game({.stored = {{"TutorialSceneCompleted", 1}}, .remoteConfig = R"({"ab_tests": [
      {"type": "t", "name": "T", "state": 1, "conditions": [], "groups": [{"group": 1, "percent": 1}]}]})"_json});
  game.WaitUntil([&] { return !game.Events("ab_test_enter").empty(); });
  // The entry event is already recorded here, so entering again would make two.
  game.KillAndRestart();
  WaitForMainScene(game);
  EXPECT_THAT(game.Events("ab_test_enter"), SizeIs(1));
}

TEST(StartUp, ATesterSeesTheLogAndCanHideIt) {
  Game game({.stored = {{"TutorialSceneCompleted", 1}},
             .remoteConfig = R"({"authorized_devices": [{"id": "test-device", "owner": "Ada"}]})"_json});
  WaitForMainScene(game);
  Log::Info("Hello, <b>tester</b>\nand more");
  // The tags must show as written instead of being taken as formatting.
  EXPECT_TRUE(game.Look().HasText("Hello, <b>tester</b>"));
  game.Tap("console");
  EXPECT_FALSE(game.Look().HasText("Hello, <b>tester</b>"));
}

}  // namespace
}  // namespace tandrel
