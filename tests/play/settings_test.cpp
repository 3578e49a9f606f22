#include "play/level_play.h"

namespace tandrel {
namespace {

TEST(SettingsSheet, ClosingItAtHomeAndTappingAboutWinsNothing) {
  Game game(AtLevel(3));
  game.WaitAndTap("settings");
  game.WaitForButton("support");
  EXPECT_FALSE(game.Look().HasButton("home"));
  EXPECT_FALSE(game.Look().HasButton("play"));
  game.Tap("close");

  for (int round = 0; round < 3; ++round) {
    game.TapAt({20, 1100});
    game.Drag({{20, 1000}, {500, 1200}, {1060, 1400}});
    game.Wait(1s);
  }
  EXPECT_EQ(game.Store().GetInt("PlayerLevel"), 3);
  EXPECT_TRUE(game.Events("level_end").empty());
  EXPECT_EQ(game.Events("settings_action").size(), 1u);
  EnterLevel(game);
}

TEST(SettingsSheet, SwitchesIgnoreTapsWhileTheySlideAndAreReportedOnClosing) {
  Game game(AtLevel(3));
  game.WaitAndTap("settings");
  game.WaitForButton("sound");
  for (const char* name : {"sound", "sound", "vibration", "vibration", "notifications", "notifications"})
    game.Tap(name);
  EXPECT_EQ(game.Store().GetString("sound"), "passive");
  EXPECT_EQ(game.Store().GetString("vibration"), "passive");
  EXPECT_EQ(game.Store().GetInt("IsNotificationEnable", 1), 0);

  game.Wait(0.3s);
  game.Recorded().sounds.clear();
  game.Recorded().haptics.clear();
  game.Tap("vibration");
  EXPECT_THAT(game.Recorded().haptics, testing::ElementsAre(VibrationType::Light));
  game.Tap("close");
  EXPECT_TRUE(game.Recorded().sounds.empty());

  const nlohmann::json report = game.Events("settings_action").at(0);
  EXPECT_EQ(report["sound"], "off");
  EXPECT_EQ(report["haptic"], "on");
  EXPECT_EQ(report["notifications"], "off");
}

TEST(SettingsSheet, AShuffleNeverResumesTheLevelBeneathIt) {
  Game game(AtLevel(7));
  EnterLevel(game);
  game.WaitAndTap("shuffle");
  game.WaitUntil([&] { return game.Look().HasButton("settings"); });
  game.Tap("settings");
  game.Wait(2s);
  EXPECT_TRUE(game.Look().HasPopup("SettingsPopup"));
  EXPECT_EQ(game.Look().state, "Stop");

  game.Tap("close");
  WaitForPlay(game);
}

}  // namespace
}  // namespace tandrel
