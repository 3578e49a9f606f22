/*
 * Plays the game by moves drawn at random while a referee checks its frames and moves. Play draws
 * a mood for 5 to 40 s at a time, and the mood decides how likely each move of the table is. The
 * moves touch the screen through Tap, Drag, Hold and Release, whose frames end in EndFrame, where
 * the referee looks. WinALevel and GoHome take sensible steps instead and rely on Settle, which
 * throws if the game stays blocked for too long. The diary keeps the latest moves for a report.
 */
#include "soak/monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/ranges.h>

#include "engine/core/screen.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/level/game_manager.h"
#include "puzzle/tutorial/ftue_manager.h"
#include "soak/flaky_providers.h"
#include "soak/way_home.h"
#include "ui/level/game_play_screen.h"

namespace tandrel {
namespace {

// ChangeMood picks indexes below this into each row of weights. A new mood needs a weight in every
// row, as one that is left out counts as 0.
constexpr int kMoodCount = 5;
constexpr std::size_t kDiaryLength = 40;
constexpr int kFramesBetweenLooks = 12;
constexpr int kFramesToRest = 150;
// Start-up can meet two stalls in a row.
constexpr Seconds kLongestWait = 2 * Weather::kStallTime + 10s;
constexpr int kMostSensibleSteps = 1500;
constexpr Seconds kLongestWayHome = 1h;

// In the order in which a player who wants to get on with a level would try them.
constexpr const char* kWaysOn[]{"try-again", "close", "continue", "accept", "next", "play", "tab-home"};

const std::string kTexts[]{
    "a",        "Mango",     "Işıl Çağ", "me@example.com",     " ", "\n", "🙂👩‍👩‍👧", "<b>{}%s",
    "\xff\xc3", "'; DROP--", "../../x",  std::string(700, 'W')};

// The index of one of the weights, drawn in proportion to it.
std::size_t DrawWeighted(Random& random, const std::vector<float>& weights) {
  float total = 0;
  for (const float weight : weights) total += weight;
  // With the weights 2, 0 and 3, a draw of 1 falls below 0 at once and gives index 0. A draw of
  // 2.5 leaves 0.5 after the first two and gives index 2. The last index is never tested, so
  // rounding can't lead past the end.
  float left = random.Range(0, total);
  std::size_t index = 0;
  while (index + 1 < weights.size() && (left -= weights[index]) >= 0) ++index;
  return index;
}

}  // namespace

struct Monkey::Move {
  void (Monkey::*make)();
  // In each mood: keen, clumsy, curious, frantic and absent.
  std::array<float, kMoodCount> weights;
};

// clang-format off
const Monkey::Move Monkey::kMoves[]{
    {&Monkey::TakeSensibleStep,  {90,  20,  8,   20,  5}},
    {&Monkey::LinkWell,          {20,  15,  2,   20,  5}},
    {&Monkey::LinkBlindly,       {1,   40,  1,   10,  5}},
    {&Monkey::TapAnyButton,      {6,   15,  70,  40,  10}},
    {&Monkey::Drum,              {1,   2,   4,   15,  1}},
    {&Monkey::HoldButton,        {0.5, 1,   2,   3,   1}},
    {&Monkey::TapAnywhere,       {1,   3,   6,   10,  2}},
    {&Monkey::Swipe,             {0.5, 2,   4,   3,   1}},
    {&Monkey::Type,              {0.5, 0.5, 6,   2,   1}},
    {&Monkey::FillInForm,        {2,   2,   6,   2,   1}},
    {&Monkey::RunDownDailyClock, {0.3, 3,   1,   1,   5}},
    {&Monkey::Settle,            {2,   10,  10,  3,   10}},
    {&Monkey::Idle,              {0,   0,   0.2, 0,   8}},
    {&Monkey::Leave,             {0.6, 1.5, 1,   1.5, 8}},
    {&Monkey::JumpClock,         {0.2, 0.3, 0.6, 0.5, 4}},
    {&Monkey::Restart,           {0.1, 0.1, 0.2, 0.2, 1}},
};
// clang-format on

Monkey::Monkey(Game& game, std::uint64_t seed) : game(game), random(seed), referee(game) {}

void Monkey::Play(Seconds duration) {
  // Time is checked only between moods and between moves, so play can run over by the rest of a
  // mood and its last move.
  while (TimePlayed() < duration) {
    ChangeMood();
    const Seconds moodEnd = TimePlayed() + Seconds(random.Between(5, 40));
    while (TimePlayed() < moodEnd) MakeRandomMove();
  }
}

void Monkey::WinALevel() {
  Release();
  const int level = PersistenceManager::PlayerLevel.Get();
  // Won means that the stored level has changed. The limit on steps keeps a game that goes nowhere
  // from holding this up forever.
  for (int step = 0; PersistenceManager::PlayerLevel.Get() == level; ++step) {
    if (step == kMostSensibleSteps) throw std::runtime_error("no level could be reached and won");
    // Settling first gives the step a screen that can be acted on. The 10 frames after it let it
    // take effect before the referee judges the move.
    Settle();
    TakeSensibleStep();
    Wait(10);
    referee.CheckMove();
  }
  Settle();
  referee.CheckMove();
}

// WalkHome decides on the way, and the monkey lends it eyes and hands, so the frames on the way
// are refereed too. Each glance follows 150 frames of rest and a Settle, which keeps it from
// judging a screen in motion.
Sight Monkey::GoHome() {
  return WalkHome({.glance =
                       [this] {
                         Wait(kFramesToRest);
                         Settle();
                         return game.Look();
                       },
                   .tap = [this](const Sight::Control& button) { Tap(button); },
                   .stepOn = [this](const Sight& /*sight*/) { TakeSensibleStep(); },
                   .calmGlances = 2,
                   .patience = kLongestWayHome});
}

std::string Monkey::Diary() const {
  return fmt::format("{}", fmt::join(diary, "\n"));
}

void Monkey::ChangeMood() {
  // Repeats serve as weights: of 11 picks, the moods 0 and 2 get 3 each, 1 and 3 get 2 each, and 4
  // gets 1.
  constexpr int kMoods[]{0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 4};
  constexpr int kLongestPauses[]{2, 10, 30, 60};
  mood = random.Pick(kMoods);
  // Stays for the whole mood as the upper limit of the pause after a move, so hasty and slow
  // stretches take turns.
  longestPause = random.Pick(kLongestPauses);
}

void Monkey::MakeRandomMove() {
  // Not done each time, so that moves also fall into a showing ad.
  if (game.IsAdShowing() && Chance(25)) {
    Note("watch the ad");
    Wait(random.Between(100, 400));
  }
  std::vector<float> weights;
  // The column of the present mood: a sensible step weighs 90 in mood 0 and 5 in mood 4.
  for (const Move& move : kMoves) weights.push_back(move.weights[mood]);
  (this->*kMoves[DrawWeighted(random, weights)].make)();
  Wait(random.Between(1, longestPause));
  referee.CheckMove();
  if (Chance(2)) Draw();
}

// The moves.

void Monkey::TapAnyButton() {
  const Sight sight = game.Look();
  if (!sight.buttons.empty()) Tap(ChooseButton(sight));
}

void Monkey::TapAnywhere() {
  const Vec2 point = AnyPoint();
  Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
  Drag({point});
}

// On the buttons where they were, whatever becomes of them meanwhile.
void Monkey::Drum() {
  const Sight sight = game.Look();
  if (sight.buttons.empty()) return;
  // Both draws can give the same button, which is then drummed on alone.
  const Sight::Control pair[]{ChooseButton(sight), ChooseButton(sight)};
  for (int taps = random.Between(2, 6); taps > 0; --taps) {
    Tap(random.Pick(pair));
    Wait(random.Below(6));
  }
}

void Monkey::HoldButton() {
  const Sight sight = game.Look();
  if (sight.buttons.empty()) return;
  const Sight::Control& button = ChooseButton(sight);
  Note("hold " + button.name);
  Hold({button.position});
  Wait(random.Below(90));
  Release();
}

void Monkey::Swipe() {
  Note("swipe");
  const Vec2 from = AnyPoint();
  const Vec2 way = AnyPoint() - from;
  std::vector<Vec2> points;
  // An eighth is exact in a float, so the sum reaches 1 exactly and the swipe has nine points,
  // both ends included.
  for (float part = 0; part <= 1; part += 0.125f) points.push_back(from + way * part);
  Drag(points);
  game.Scroll(random.Range(-5, 5));
  EndFrame();
}

// Now and then the finger stays down, for the next move to find.
void Monkey::LinkWell() {
  const std::vector<Vec2> chain = FindGoodChain(game.Look());
  if (chain.empty()) return;
  Note("link well");
  Hold(chain);
  if (Chance(90)) Release();
}

void Monkey::LinkBlindly() {
  for (int length = random.Between(1, 5); length > 0; --length) {
    // Looked at anew for each touch, because the last one may have changed which tiles can be
    // selected.
    std::vector<Sight::Tile> tiles = game.Look().tiles;
    std::erase_if(tiles, [](const Sight::Tile& tile) { return !tile.selectable; });
    if (tiles.empty()) break;
    const Sight::Tile& tile = random.Pick(tiles);
    Note("touch " + tile.text);
    Hold({tile.position});
  }
  if (Chance(90)) Release();
}

void Monkey::Type() {
  const Sight sight = game.Look();
  for (const char* field : {"name", "message", "email"}) {
    if (sight.HasButton(field) && Chance(60)) Tap(*sight.FindButton(field));
  }
  Note("type");
  for (int strokes = random.Between(1, 4); strokes > 0; --strokes) {
    if (Chance(60)) {
      game.Type(random.Pick(kTexts));
    } else {
      // Starts at 1, so the key with the value 0 is never typed. Enter has to stay the last key
      // for all the others to have their turn.
      game.Type(static_cast<EditKey>(random.Between(1, static_cast<int>(EditKey::Enter))));
    }
    EndFrame();
  }
}

void Monkey::FillInForm() {
  const std::pair<const char*, const char*> kEntries[]{{"star-2", ""},
                                                       {"name", "Mango"},
                                                       {"message", "It is too hard."},
                                                       {"email", "me@example.com"},
                                                       {"submit", ""}};
  for (const auto& [control, text] : kEntries) {
    const Sight sight = game.Look();
    // A control that isn't on the screen is skipped. Without a form, the whole move does nothing.
    if (!sight.HasButton(control)) continue;
    Tap(*sight.FindButton(control));
    game.Type(text);
    EndFrame();
  }
}

// To its last seconds, so that the next moves meet its end.
void Monkey::RunDownDailyClock() {
  const auto isAbove = [](int seconds) {
    // False as soon as no daily level is in play, which ends both loops below. The tests before it
    // make sure that the screen is asked for its time only during such a level.
    const auto level = ReferenceHolder::GameManager;
    return level && level->IsDailyLevel() && level->State() == GameState::Play &&
           GamePlayScreen::Instance()->DailyRemainingTime() > seconds;
  };
  // Up to 60 links are tried while more than 12 s are left, then up to 12 waits of 60 frames
  // follow. The limits end the move even if the clock stands still.
  for (int links = 0; links < 60 && isAbove(12); ++links) LinkBlindly();
  const int secondsLeft = random.Between(1, 2);
  for (int seconds = 0; seconds < 12 && isAbove(secondsLeft); ++seconds) Wait(60);
}

void Monkey::Idle() {
  Note("idle");
  Wait(random.Between(60, Chance(20) ? 4000 : 600));
}

void Monkey::Leave() {
  // A span below 0 means that the clock has been set back in the meantime.
  const Seconds span = Chance(90) ? AnySpan() : -AnySpan();
  Note(fmt::format("away for {:.0f} s", span.count()));
  game.Away(span);
}

void Monkey::JumpClock() {
  const Seconds span = Chance(65) ? AnySpan() : -AnySpan();
  Note(fmt::format("clock by {:.0f} s", span.count()));
  game.MoveClock(span);
}

void Monkey::Restart() {
  const bool isKilled = Chance(50);
  Note(isKilled ? "kill" : "restart");
  // Draw keeps its builder from call to call. It is dropped here, and the next Draw makes a new
  // one for the new run.
  frameBuilder.reset();
  isKilled ? game.KillAndRestart(AnySpan()) : game.Restart(AnySpan());
  // Comes after the restart, so that nothing remembered from the old run is held against the new
  // one.
  referee.Forget();
}

// Lifts the finger, then looks every 12 frames until the referee finds no obstacle. One that is
// still there after kLongestWait is thrown as the message, which ends the play.
void Monkey::Settle() {
  Note("settle");
  Release();
  // A way on that is open for a moment proves little.
  if (Chance(15)) Wait(kFramesToRest);
  const Seconds end = TimePlayed() + kLongestWait;
  while (true) {
    const std::string obstacle = Referee::FindObstacle(game.Look());
    if (obstacle.empty()) return;
    if (TimePlayed() > end) throw std::runtime_error(obstacle);
    Wait(kFramesBetweenLooks);
  }
}

// Playing sensibly.

void Monkey::TakeSensibleStep() {
  // The first thing that fits is done and ends the step: a button that leads on, an awaited tap,
  // any button outside of play, a link, the word bank, a tile. If nothing fits, nothing is done,
  // and the caller has to try again later.
  const Sight sight = game.Look();
  for (const char* name : kWaysOn) {
    if (const Sight::Control* button = sight.FindButton(name)) return Tap(*button);
  }
  if (FTUEManager::IsWaitingForTap()) return TapAnywhere();
  // An introduction leaves only the button that it teaches.
  if (sight.state != "Play" || (FTUEManager::IsIntroducing() && !sight.buttons.empty()))
    return TapAnyButton();

  if (const std::vector<Vec2> chain = FindGoodChain(sight); !chain.empty()) {
    Note("link well");
    // A finger that an earlier move left down would carry its touch over into this chain.
    Release();
    Drag(chain);
  } else if (sight.HasButton("word-bank") && (sight.tiles.empty() || Chance(70))) {
    Tap(*sight.FindButton("word-bank"));
  } else if (!sight.tiles.empty()) {
    // A locked board is found out at a release.
    Note("touch a tile");
    Drag({sight.tiles.front().position});
  }
}

std::vector<Vec2> Monkey::FindGoodChain(const Sight& sight) {
  // Has to come first: without tiles there need be no level, and the managers below belong to one.
  if (sight.tiles.empty()) return {};
  std::vector<Vec2> chain;
  // Here all selectable tiles make up the chain, in the order of the sight. Otherwise it is one
  // random pair of those that the grid says match.
  if (ReferenceHolder::GameManager->IsTutorial() || FTUEManager::IsIntroducing()) {
    for (const Sight::Tile& tile : sight.tiles) {
      if (tile.selectable) chain.push_back(tile.position);
    }
  } else if (const auto matches = ReferenceHolder::GridManager->FindAllMatch(); !matches.empty()) {
    const auto [from, to] = random.Pick(matches);
    // The tiles' own positions have y the other way up than a touch. Those in a Sight are used as
    // they are.
    chain = {FlipY(from->ScreenPosition()), FlipY(to->ScreenPosition())};
  }
  return chain;
}

// The buttons that have been tapped least are the likeliest, which is what gets it everywhere.
const Sight::Control& Monkey::ChooseButton(const Sight& sight) {
  std::vector<float> weights;
  for (const Sight::Control& button : sight.buttons) {
    // Buttons of one name share the appeal of a single one, so that a long list doesn't crowd out
    // the rest.
    const auto namesakes = std::ranges::count(sight.buttons, button.name, &Sight::Control::name);
    // The tutorial takes long and is always the same.
    const float appeal = button.name == "tutorial" ? 0.2f : 1.0f / static_cast<float>(namesakes);
    // A name that shows 4 times and has been tapped 3 times gives each of its buttons 0.25 / 2 =
    // 0.125, against 1 for a lone button not tapped yet.
    weights.push_back(appeal / std::sqrt(1.0f + static_cast<float>(tapCounts[button.name])));
  }
  // Refers into `sight`, so the caller must keep that for as long as it uses the button, and must
  // not pass one without buttons.
  return sight.buttons[DrawWeighted(random, weights)];
}

Vec2 Monkey::AnyPoint() {
  // Up to 20 beyond the edges, so that some touches miss the screen.
  const float x = random.Range(-20, Screen::Size().x + 20);
  return {x, random.Range(-20, Screen::Size().y + 20)};
}

Seconds Monkey::AnySpan() {
  // The scale is drawn before the part of it, so spans of seconds and minutes stay common beside
  // those of weeks. The scale 36 h with a draw of 0.5 gives 18 h.
  constexpr Seconds kScales[]{3s, 2min, 2min, 2min, 1h, 1h, 36h, 24h * 10, 24h * 60};
  const Seconds scale = random.Pick(kScales);
  return scale * random.Range(0, 1);
}

// The finger, with the referee after every frame.

void Monkey::Tap(const Sight::Control& button) {
  Note("tap " + button.name);
  // Counted by name for all taps on buttons, also those of sensible steps, and used by
  // ChooseButton to favour the others.
  ++tapCounts[button.name];
  if (isFingerDown) Release();
  Drag({button.position});
}

void Monkey::Drag(const std::vector<Vec2>& points) {
  Hold(points);
  Release();
}

// Gives each point a frame of its own and leaves the finger down. Whoever calls this decides when
// to call Release.
void Monkey::Hold(const std::vector<Vec2>& points) {
  isFingerDown = true;
  for (const Vec2 point : points) {
    game.Press(point);
    EndFrame();
  }
}

// Works whether or not the finger is down, and takes a frame either way.
void Monkey::Release() {
  isFingerDown = false;
  game.Release();
  EndFrame();
}

void Monkey::Wait(int frameCount) {
  for (int i = 0; i < frameCount; ++i) {
    game.RunFrames();
    EndFrame();
  }
}

void Monkey::EndFrame() {
  ++frames;
  referee.CheckFrame();
}

// The drawing code, too, is to meet every state.
void Monkey::Draw() {
  // Kept between calls, so that one builder meets many different states in a row.
  if (!frameBuilder) frameBuilder.emplace();
  DrawList list;
  frameBuilder->Build({{0, 0}, Screen::Size() / 4.0f}, list);
}

void Monkey::Note(std::string_view move) {
  // The oldest note goes before the new one comes, so the diary never holds more than 40.
  if (diary.size() == kDiaryLength) diary.pop_front();
  diary.push_back(fmt::format("{:8.2f} s  {}", TimePlayed().count(), move));
}

}  // namespace tandrel
