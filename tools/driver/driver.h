#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "driver/look.h"
#include "engine/core/date_time.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "platform/platform.h"

namespace tandrel {

class Application;
class Display;

// The whole game with its real providers, without a window, on a virtual clock of 60 frames a second. A run
// starts with the first call that needs one. Points are logical pixels from the top left.
class Driver {
 public:
  struct Setup {
    Options options;
    std::uint64_t seed = 1;
    DateTime utcNow;
    // None for the system's time zone.
    std::optional<TimeSpan> utcOffset = {};
    // Empty for a device that tells the machine's facts and does nothing else.
    std::function<std::unique_ptr<Device>()> makeDevice = {};
    std::function<void(Platform&)> replaceProviders = {};
  };

  explicit Driver(Setup chosen);
  // Ends a run without its quit hooks.
  virtual ~Driver();

  // It starts no run, so a saved game can be prepared in it.
  SettingsStore& Store();

  // Runs the first frame, which builds the loading scene, unless the game is running already.
  void Start();
  void RunFrames(int count = 1);
  void Wait(Seconds duration);

  // Each of these runs one frame. A key is held during the frame in which it is typed.
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  void Scroll(float notches);
  void Type(std::string text);
  void Type(EditKey key);

  // Loses focus and pauses, moves the wall clock on, and resumes with the pointer released.
  void Away(Seconds duration);
  // Moves the wall clock alone, also backwards and between runs.
  void MoveClock(Seconds distance);

  Sight Look();
  // A PNG at the full logical size.
  void Shot(const std::string& path);

  // Quits in the ordinary way. The next run begins on the same data folder.
  void Quit();

 protected:
  // The game's own part of every frame but a run's first, for a benchmark to wrap.
  virtual void RunFrame();
  // Ends the run without its quit hooks and without a commit.
  void Discard();

 private:
  class Clock;

  Application& Opened();

  Setup setup;
  std::unique_ptr<Clock> clock;
  InputFrame input;
  std::unique_ptr<Application> application;
  std::unique_ptr<Display> display;
};

}  // namespace tandrel
