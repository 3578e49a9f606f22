/*
 * Checks the settings sheet and the popups it leads to: what stays visible and in reach behind
 * them, what the switches store and report, and that the level beneath stays stopped. The last
 * tests open the sheet during a shuffle, because a shuffle that ends beneath it is waiting to
 * resume play. They then watch frame by frame, or try a wrong link, to see whether the board comes
 * alive too early.
 */
#include <functional>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "play/level_play.h"

namespace tandrel {
namespace {

// The colour at a point of the screen as it is drawn now.
std::uint32_t ColorAt(Game& game, Vec2 point) {
  const std::string path = game.dataFolder / "screen.png";
  game.Shot(path);
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  // The pointer frees the surface on every way out, also when the conversion or the caller's check
  // fails.
  const Surface png(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!png) throw std::runtime_error(IMG_GetError());
  // Brings whatever format the picture has to 32 bits a pixel, which the read below relies on.
  const Surface pixels(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  const auto* row =
      static_cast<const std::uint8_t*>(pixels->pixels) + static_cast<int>(point.y) * pixels->pitch;
  // The mask drops the alpha byte and leaves red, green and blue. The point must lie on the
  // screen.
  return reinterpret_cast<const std::uint32_t*>(row)[static_cast<int>(point.x)] & 0xffffff;
}

TEST(SettingsSheet, NeitherItNorTheQuitSheetDimsWhatIsBehindAndOnlyTheQuitSheetKeepsItOutOfReach) {
  struct Case {
    const char* sheet;
    bool isInLevel;
    std::vector<const char*> opening;
    const char* behind;
    // The popup that a tap on the button behind opens through the sheet, or null where the sheet
    // must keep that button out of reach.
    const char* reachedPopup;
  };
  const Case cases[] = {
      {"settings at home", false, {"settings"}, "shop", "ShopPopup"},
      {"settings in a level", true, {"settings"}, "no-ads", "LoadingPopup"},
      // The settings sheet would resume the level beneath it on closing.
      {"quit", true, {"settings", "home"}, "settings", nullptr},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.sheet);
    Game game(AtLevel(3));
    if (each.isInLevel) EnterLevel(game);
    game.WaitForButton(each.behind);
    // Taken before the sheet opens, since the button behind the quit sheet can no longer be found
    // afterwards.
    const Vec2 behind = game.Look().FindButton(each.behind)->position;
    const std::uint32_t color = ColorAt(game, behind);
    for (const char* button : each.opening) game.WaitAndTap(button);
    game.Wait(1s);
    const std::vector<std::string> popups = game.Look().popups;
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(ColorAt(game, behind), color);
    EXPECT_EQ(game.Look().HasButton(each.behind), each.reachedPopup != nullptr);

    game.TapAt(behind);
    game.Wait(1s);
    if (each.reachedPopup) {
      EXPECT_TRUE(game.Look().HasPopup(each.reachedPopup));
    } else {
      EXPECT_EQ(game.Look().popups, popups);
      EXPECT_EQ(game.Look().state, "Stop");
    }
  }
}

TEST(SettingsSheet, ClosingItAtHomeAndTappingAboutWinsNothing) {
  Game game(AtLevel(3));
  game.WaitAndTap("settings");
  game.WaitForButton("support");
  EXPECT_FALSE(game.Look().HasButton("home"));
  EXPECT_FALSE(game.Look().HasButton("play"));
  game.Tap("close");

  for (int round = 0; round < 3; ++round) {
    // Touches that reached a board hidden behind home could win or lose a level, which the level
    // number and the events below would show.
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
  // The second tap of each pair comes while the switch still slides and is ignored, so all three
  // end up off instead of on again.
  for (const char* name : {"sound", "sound", "vibration", "vibration", "notifications", "notifications"})
    game.Tap(name);
  EXPECT_EQ(game.Store().GetString("sound"), "passive");
  EXPECT_EQ(game.Store().GetString("vibration"), "passive");
  // The default of 1 makes a value that was never stored read as on, and so fail.
  EXPECT_EQ(game.Store().GetInt("IsNotificationEnable", 1), 0);

  game.Wait(0.3s);
  // Forgets the earlier taps, so that what is recorded from here on belongs to the next two.
  game.Recorded().sounds.clear();
  game.Recorded().haptics.clear();
  game.Tap("vibration");
  EXPECT_THAT(game.Recorded().haptics, testing::ElementsAre(VibrationType::Light));
  game.Tap("close");
  // Sound is off by now, so closing the sheet is silent.
  EXPECT_TRUE(game.Recorded().sounds.empty());

  // Reports the final state: only vibration was switched back on.
  const nlohmann::json report = game.Events("settings_action").at(0);
  EXPECT_EQ(report["sound"], "off");
  EXPECT_EQ(report["haptic"], "on");
  EXPECT_EQ(report["notifications"], "off");
}

// The shuffle ends beneath the sheet, and waits for it to resume play.
void OpenTheSheetOverAShuffle(Game& game) {
  EnterLevel(game);
  game.WaitAndTap("shuffle");
  // The button is within reach again before the shuffle has ended; the two seconds after the tap
  // let it end beneath the sheet.
  game.WaitUntil([&] { return game.Look().HasButton("settings"); });
  game.Tap("settings");
  game.Wait(2s);
}

// Whether the board could take a link at any frame before `isDone`.
bool PlaysBefore(Game& game, const std::function<bool(const Sight&)>& isDone) {
  bool played = false;
  game.WaitUntil([&] {
    const Sight sight = game.Look();
    // Adds up over all frames, including the last one, and leaves out a "Play" state without a
    // board.
    played |= sight.state == "Play" && !sight.tiles.empty();
    return isDone(sight);
  });
  return played;
}

TEST(SettingsSheet, AShuffleNeverResumesTheLevelBeneathIt) {
  Game game(AtLevel(7));
  OpenTheSheetOverAShuffle(game);
  EXPECT_TRUE(game.Look().HasPopup("SettingsPopup"));
  ExpectStoppedUntilClosed(game);
}

// A shuffle that ends beneath the sheet waits to resume play. Neither the sheet's slide-out on the way to
// the next popup nor the quit's way home may let it, or a link in that gap could break the last heart.
TEST(SettingsSheet, TheLevelStaysStillWhileItLeadsAwayFromPlay) {
  struct Case {
    std::vector<const char*> taps;
    std::vector<std::string> popups;
  };
  const Case cases[] = {
      {{"home"}, {"QuitPopup"}},
      {{"support"}, {"SupportMessagePopup"}},
      {{"home", "quit"}, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.taps.back());
    Game game(AtLevel(7));
    EnterLevel(game);
    // Two wrong links leave one heart, so a single further link that got through would lose the
    // level.
    for (int heart = 0; heart < 2; ++heart) {
      MakeWrongLink(game);
      game.Wait(1s);
      WaitForPlay(game);
    }
    ASSERT_EQ(Hearts(), 1);
    game.Tap("shuffle");
    game.WaitUntil([&] { return game.Look().HasButton("settings"); });
    game.Tap("settings");
    game.Wait(2s);
    for (const char* button : each.taps) game.WaitAndTap(button);
    // Lands shortly after the last tap, while the sheet or the level is still on its way out.
    game.Wait(0.1s);
    EXPECT_EQ(game.Look().state, "Stop");
    MakeWrongLink(game);
    game.Wait(1s);
    EXPECT_EQ(Hearts(), 1);
    EXPECT_EQ(game.Look().popups, each.popups);
    // Quitting logs its own level_end, while the ways to another popup must log none.
    EXPECT_EQ(game.Events("level_end").size(), each.popups.empty() ? 1u : 0u);
  }
}

TEST(SettingsSheet, ABoardThatWaitsForItStaysStoppedWhileItHandsOverToAnotherPopupAndBeyond) {
  struct Case {
    const char* button;
    const char* next;
    const char* leave;
    // Shows when the popup has gone.
    const char* after;
    // Whether the level may play again once the popup is left: closing the support popup returns
    // to it, quitting does not.
    bool playsOn;
  };
  const Case cases[] = {{"support", "SupportMessagePopup", "close", "hint", true},
                        {"home", "QuitPopup", "quit", "play", false}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.button);
    Game game(AtLevel(7));
    OpenTheSheetOverAShuffle(game);
    game.Tap(each.button);
    // Covers the whole handover, up to the frame where the next popup is there and the sheet is
    // gone.
    EXPECT_FALSE(PlaysBefore(game, [&](const Sight& sight) {
      return sight.HasPopup(each.next) && !sight.HasPopup("SettingsPopup");
    })) << "the level played on while the sheet slid away";
    // The board must also stay stopped after the handover, for as long as the next popup is open.
    game.Wait(1s);
    EXPECT_EQ(game.Look().state, "Stop");

    game.Tap(each.leave);
    EXPECT_EQ(PlaysBefore(game, [&](const Sight& sight) { return sight.HasButton(each.after); }),
              each.playsOn);
  }
}

}  // namespace
}  // namespace tandrel
