/*
 * Drives the game through five scripted journeys and hands each frame to a runner under the name
 * of the screen it belongs to. Each journey starts from a scenario of its own, chosen so that its
 * popups and boards come up. A name set with At or Open holds until the next one, so where it
 * changes decides which screen pays for an animation. The steps of a journey depend on the state
 * that the earlier ones leave behind.
 */
#include "tour.h"

#include <algorithm>

#include "platform/desktop/desktop_device.h"
#include "platform/documents/document_database.h"
#include "play/level_play.h"
#include "puzzle/board/board_geometry.h"
#include "soak/bot.h"

namespace tandrel {
namespace {

// Long enough for a popup to land and for the player to read it.
constexpr Seconds kStay = 2s;
// A brisk finger.
constexpr int kFramesPerTile = 6;

// A game whose frames all pass through the runner. Overriding RunFrame is enough for that, since
// the waits and taps inherited from Game run their frames through it.
class Visitor : public Game {
 public:
  Visitor(const Scenario& scenario, FrameRunner runner) : Game(scenario), runner(std::move(runner)) {}

  // The frames from here on count for that screen; with an empty name they count for none.
  void At(std::string name) { screen = std::move(name); }
  // Waits for the button under the old name and changes the name just before the tap, so that the
  // opening animation counts for the new screen.
  void Open(std::string name, std::string_view button) {
    WaitForButton(button);
    At(std::move(name));
    Tap(button);
    Wait(kStay);
  }
  // Keeps the current name, so the closing animation counts for the screen that is being left.
  void Leave(std::string_view button = "close") {
    WaitAndTap(button);
    Wait(0.7s);
  }
  void Peek(std::string name, std::string_view button) {
    Open(std::move(name), button);
    Leave();
  }
  void ScrollDown() {
    Move({540, 1200});
    for (int notch = 0; notch < 30; ++notch, RunFrames(3)) Scroll(-2);
  }

 private:
  void RunFrame() override {
    runner(screen, [this] { Game::RunFrame(); });
  }

  FrameRunner runner;
  // Holds for the frames before a journey's first At or Open.
  std::string screen = "loading";
};

// Down the first rows in a zigzag and back again, so that tiles keep joining and leaving the chain.
void DragLongChain(Visitor& game) {
  constexpr int kChainLength = 12;
  game.Press(TileAt(game, {0, 0}).position);
  // Steps 1 to 11 lead out and 12 to 22 lead back: step 12 goes to cell 24 - 2 - 12 = 10, and step
  // 22 to cell 0, where the press was.
  for (int step = 1; step < 2 * kChainLength - 1; ++step) {
    Vec2i cell = CellAt(step < kChainLength ? step : 2 * kChainLength - 2 - step);
    // Odd rows run backwards, so that the step from one row to the next lands on the tile right
    // below.
    if (cell.y % 2 == 1) cell.x = kMaxColumns - 1 - cell.x;
    game.Move(TileAt(game, cell).position);
    game.RunFrames(kFramesPerTile - 1);
  }
  game.Release();
}

// Must come before the leaderboard is opened, so AroundHome begins with it. Rival 10, for example,
// gets level 10, trophy 3 and IQ 110.
void AddRivals() {
  for (int number = 1; number <= 100; ++number) {
    const std::string id = std::to_string(number);
    Platform::Current().documents->Set({"tandrel", "users-dev"}, id,
                                       {{"bcknd_id", id},
                                        {"user_pseudo_id", "pseudo" + id},
                                        {"nick_name", "Rival " + id},
                                        {"country", "Peru"},
                                        {"current_level", number},
                                        {"current_trophy", number % 7},
                                        {"current_iq", 100 + number},
                                        {"timestamp", number}});
  }
}

// The way to the home screen counts for none here, as AroundHome measures that screen.
void GoStraightToLevel(Visitor& game) {
  game.At("");
  game.Open("level: building the board", "play");
  WaitForPlay(game);
}

void FirstStart(Visitor& game) {
  game.WaitForButton("accept");
  game.At("consent form");
  game.Wait(kStay);
  game.Leave("accept");
  game.At("tutorial");
  Bot(game).Enter(Bot::Goal::Level);
}

void AroundHome(Visitor& game) {
  AddRivals();
  game.WaitUntil([&] { return game.Look().scene == "MainScene"; });
  game.At("home, with its offers");
  game.Wait(kStay);
  Bot(game).GoHome();
  game.Open("quest list", "quests");
  // The quest list is left by a tap near the top edge, not by a button.
  game.TapAt({540, 20});
  game.Wait(1s);
  game.Peek("star hunt", "star-hunt");
  game.Open("settings", "settings");
  game.Open("support form", "support");
  game.WaitAndTap("message");
  for (const char letter : std::string("A message, typed letter by letter.")) game.Type({letter});
  game.Leave();
  Bot(game).GoHome();

  game.Open("shop", "shop");
  game.Open("purchase", "buy-tq_coins_1");
  game.WaitAndTap("accept");
  game.Wait(kStay);
  Bot(game).GoHome();
  game.Open("shop", "shop");
  game.Tap("more-offers");
  game.ScrollDown();
  game.Leave();

  game.Open("calendar", "tab-daily");
  // Only a tap and a short wait here: the change of month still counts for the calendar.
  game.Leave("previous-month");
  game.Open("nickname form", "tab-leaderboard");
  game.WaitAndTap("name");
  game.Type("Quill");
  game.Leave("submit");
  game.At("leaderboard");
  game.ScrollDown();
  game.Leave("tab-home");
}

void AroundFullBoard(Visitor& game) {
  GoStraightToLevel(game);
  game.At("level: dragging a chain");
  DragLongChain(game);
  game.Open("level: boosters", "shuffle");
  game.Open("level: boosters", "hint");
  // The scenario stores a single shuffle, which was spent two lines above, so this tap brings the
  // offer instead.
  game.Peek("booster offer", "shuffle");
  game.Open("settings", "settings");
  game.Peek("quit sheet", "home");
  game.At("out of hearts");
  LoseAllHearts(game);
  game.Open("ad", "watch-ad");
  // Only the ad's first two seconds count; the rest of it and the return to the board do not.
  game.At("");
  game.WatchAd();
  WaitForPlay(game);
  MakeWrongLink(game);
  game.WaitForButton("revive");
  while (!game.Look().HasButton("try-again")) game.Open("level failed", "close");
  game.Open("level: building the board", "try-again");
  game.At("ad break");
  // The scenario has ad breaks switched on, and the hour away is what leads to one.
  game.Away(1h);
  game.Wait(kStay);
}

// The wait for play still counts for the caller's last name; only the moves count as merging.
void WinSlowly(Visitor& game) {
  WaitForPlay(game);
  game.At("level: merging");
  PlayToWin(game, 0.3s);
}

void ThroughWins(Visitor& game) {
  GoStraightToLevel(game);
  WinSlowly(game);
  game.At("win screen, rating prompt");
  game.WaitAndTap("star-2");
  game.Peek("feedback form", "submit");
  game.Open("home, with rewards", "next");
  Bot(game).GoHome();

  game.Open("level: building the board", "play");
  WinSlowly(game);
  game.At("win screen");
  game.WaitForButton("next");
  game.At("");
  Bot(game).Enter(Bot::Goal::DailyLevel);
  // Nobody plays, so the level's time runs out. The wait needs a long limit of its own, and its
  // frames still have the empty name.
  game.WaitUntil([&] { return !game.Look().popups.empty(); }, 20min);
  game.At("time over");
  game.Wait(kStay);
  game.Leave("revive");
  WinSlowly(game);
  game.At("calendar, after a win");
  game.Wait(3 * kStay);
}

// Its board holds the pairs 35, 52, 44 and 34, and no two tiles of a pair touch, even at a corner.
// One tap is therefore enough before waiting for the shuffle.
void IntoDeadEnd(Visitor& game) {
  GoStraightToLevel(game);
  game.At("free shuffle");
  game.TapAt(TileAt(game, {0, 0}).position);
  game.WaitUntil([&] { return game.Look().HasPopup("ShufflePopup"); });
  WaitForPlay(game);
}

Scenario WithOffers() {
  Scenario scenario = AtLevel(20);
  // Without this flag the star hunt's introduction has not been seen yet.
  scenario.stored.erase("StarHuntInfoPopupSeen");
  scenario.hasWelcomeOffer = true;
  return scenario;
}

Scenario OnFullBoard() {
  constexpr int kCategories = 6;
  std::vector<std::string> rows(kMaxCells / kMaxColumns);
  for (int i = 0; i < kMaxCells; ++i) {
    if (i % kMaxColumns > 0) rows[i / kMaxColumns] += ' ';
    // Tiles are named category_number, both from 1: i = 5 gives "6_1" and i = 6 gives "1_2".
    rows[i / kMaxColumns] += std::to_string(1 + i % kCategories) + "_" + std::to_string(1 + i / kCategories);
  }
  Scenario scenario = OnBoard(rows, {}, 20);
  scenario.stored["BoosterShuffleCount"] = 1;
  scenario.hasAdBreaks = true;
  return scenario;
}

}  // namespace

void TourEveryScreen(const std::function<FrameRunner()>& makeRunner) {
  const std::pair<Scenario, void (*)(Visitor&)> journeys[] = {
      {{.hasConsented = false}, FirstStart},
      {WithOffers(), AroundHome},
      {OnFullBoard(), AroundFullBoard},
      {AtLevel(39), ThroughWins},
      {OnBoard({"35_1 52_1 44_1 34_1", "44_2 34_2 35_2 52_2"}, {}, 20), IntoDeadEnd},
  };
  // Copies each scenario, since the array is const and the next step changes it.
  for (auto [scenario, journey] : journeys) {
    // Sounds and haptics cost a frame something too.
    scenario.replaceProviders = [](Platform& platform) { Install<DesktopDevice>(platform.device, "1.0.0"); };
    // Lives for one round of the loop, so one game and its runner are gone before the next begins.
    Visitor game(scenario, makeRunner());
    journey(game);
  }
}

}  // namespace tandrel
