#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/random.h"
#include "engine/draw/frame_builder.h"
#include "play/game.h"
#include "soak/referee.h"

namespace tandrel {

// A player who does anything, at any moment, under the eyes of a referee. What it does follows from the seed.
class Monkey {
 public:
  Monkey(Game& game, std::uint64_t seed);

  void Play(Seconds duration);
  // Plays sensibly, from wherever the game stands, until the stored level has risen.
  void WinALevel();
  // From a won level or the start of the game. Tells what home shows when all has come to rest.
  Sight GoHome();

  Seconds TimePlayed() const { return frames * kFrame; }
  const std::set<std::string>& Reached() const { return referee.Reached(); }
  // The latest moves, one a line.
  std::string Diary() const;

 private:
  struct Move;
  static const Move kMoves[];

  void ChangeMood();
  void MakeRandomMove();

  void TapAnyButton();
  void TapAnywhere();
  void Drum();
  void HoldButton();
  void Swipe();
  void LinkWell();
  void LinkBlindly();
  void Type();
  void FillInForm();
  void Idle();
  void RunDownDailyClock();
  void Leave();
  void JumpClock();
  void Restart();
  // Keeps still until the referee sees a way on.
  void Settle();

  void TakeSensibleStep();
  std::vector<Vec2> FindGoodChain(const Sight& sight);
  const Sight::Control& ChooseButton(const Sight& sight);
  Vec2 AnyPoint();
  Seconds AnySpan();
  bool Chance(int percent) { return random.Below(100) < percent; }

  void Tap(const Sight::Control& button);
  void Drag(const std::vector<Vec2>& points);
  void Hold(const std::vector<Vec2>& points);
  void Release();
  void Wait(int frameCount);
  void EndFrame();
  void Draw();
  void Note(std::string_view move);

  Game& game;
  Random random;
  Referee referee;
  std::optional<FrameBuilder> frameBuilder;
  bool isFingerDown = false;
  int mood = 0;
  // The most frames between two moves.
  int longestPause = 0;
  std::int64_t frames = 0;
  std::map<std::string, int> tapCounts;
  std::deque<std::string> diary;
};

}  // namespace tandrel
