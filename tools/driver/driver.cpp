/*
 * Runs the application in virtual time: each frame of `RunFrames` moves the clock by a sixtieth of
 * a second and then passes on the collected input. The input methods change the shared `input` and
 * run a frame so that the game sees it. `Start` does nothing while the application runs, so other
 * methods call it freely. The setup and the clock outlive `Quit` and `Discard`, so a later start
 * goes on from the same virtual time.
 */
#include "driver/driver.h"

#include <cmath>

#include "app/application.h"
#include "app/build_info.h"
#include "platform/desktop/device_facts.h"
#include "platform/desktop/display.h"
#include "platform/http/http_client.h"
#include "platform/system_clock.h"

namespace tandrel {
namespace {

constexpr Seconds kFrameTime{1.0 / 60};
// How long a frame waits for a real server, which virtual time would otherwise outrun.
constexpr Seconds kServerPatience{0.5};

// The device of a run whose setup does not make one. It has facts to give and drops all requests.
class QuietDevice : public Device {
 public:
  explicit QuietDevice(DeviceFacts facts) : facts(std::move(facts)) {}

  const DeviceFacts& Facts() const override { return facts; }
  std::string AdvertisingId() override { return {}; }
  void OpenUrl(const std::string& /*url*/) override {}
  void Vibrate(VibrationType /*type*/) override {}
  void Play(const Sound& /*sound*/) override {}

 private:
  DeviceFacts facts;
};

}  // namespace

class Driver::Clock : public VirtualClock {
 public:
  Clock(DateTime utc, std::optional<TimeSpan> utcOffset) : VirtualClock(utc), fixedOffset(utcOffset) {}

  // Without a fixed offset the machine's own time zone answers, for the virtual moment that is
  // asked about.
  TimeSpan UtcOffset(DateTime utc) const override {
    return fixedOffset ? *fixedOffset : SystemClock().UtcOffset(utc);
  }

 private:
  std::optional<TimeSpan> fixedOffset;
};

// The clock reads `setup`, since `chosen` has been moved from by then.
Driver::Driver(Setup chosen)
    : setup(std::move(chosen)), clock(std::make_unique<Clock>(setup.utcNow, setup.utcOffset)) {}

Driver::~Driver() = default;

Application& Driver::Opened() {
  if (!application) application = std::make_unique<Application>(setup.options);
  return *application;
}

// Opens the application without starting it, so the settings can be reached before the first
// frame.
SettingsStore& Driver::Store() {
  Opened();
  return Settings();
}

void Driver::Start() {
  if (Opened().IsRunning()) return;
  application->Start({
      .clock = *clock,
      .device = setup.makeDevice ? setup.makeDevice()
                                 : std::make_unique<QuietDevice>(ReadDeviceFacts(AppVersion())),
      // No two runs draw the same numbers, as on a real device.
      .seed = setup.seed++,
      .replaceProviders = setup.replaceProviders,
  });
  // Drops what an earlier run still held down. The first frame then runs without moving the clock.
  input = {};
  application->RunFrame(kFrameTime, input);
}

void Driver::RunFrames(int count) {
  Start();
  for (int i = 0; i < count; ++i) {
    // Answers are awaited before the clock moves, so a slow server does not cost virtual time.
    if (const auto& http = Platform::Current().http) http->AwaitAnswers(kServerPatience);
    MoveClock(kFrameTime);
    RunFrame();
    // The wheel and the keys last for one frame, even when more are run. The pointer stays down
    // until it is released.
    input.wheel = 0;
    input.keystrokes.clear();
    input.isAnyKeyHeld = false;
  }
}

void Driver::RunFrame() {
  application->RunFrame(kFrameTime, input);
}

void Driver::Wait(Seconds duration) {
  // Rounds to whole frames: half a second is 30 of them, and less than half a frame is none.
  RunFrames(static_cast<int>(std::lround(duration / kFrameTime)));
}

void Driver::Press(Vec2 point) {
  // Comes before the button is set, as a start clears `input`. The press and its position then
  // reach the game in the same frame.
  Start();
  input.isPointerDown = true;
  Move(point);
}

void Driver::Move(Vec2 point) {
  Start();
  input.pointer = FlipY(point);
  RunFrames();
}

void Driver::Release() {
  input.isPointerDown = false;
  RunFrames();
}

void Driver::Scroll(float notches) {
  Start();
  input.wheel = notches;
  RunFrames();
}

void Driver::Type(std::string text) {
  Start();
  input.keystrokes.push_back({.text = std::move(text)});
  input.isAnyKeyHeld = true;
  RunFrames();
}

void Driver::Type(EditKey key) {
  Start();
  input.keystrokes.push_back({.key = key, .text = {}});
  input.isAnyKeyHeld = true;
  RunFrames();
}

void Driver::Away(Seconds duration) {
  Start();
  input.isPointerDown = false;
  application->Pause();
  // The time passes in one jump without a frame, and reminders are delivered when the clock
  // already shows the end of the absence.
  MoveClock(duration);
  application->DeliverReminders();
  application->Resume();
}

void Driver::MoveClock(Seconds distance) {
  // A sixtieth of a second has no exact decimal value. Rounding avoids the loss that cutting it
  // off would add in each frame.
  clock->Advance(std::chrono::round<TimeSpan>(distance));
}

Sight Driver::Look() {
  Start();
  return LookAtRunningGame();
}

void Driver::Shot(const std::string& path) {
  Start();
  if (!display) display = Display::Offscreen(setup.options.screenSize);
  display->SavePng(path);
}

void Driver::Quit() {
  display.reset();
  // Gives a running application its proper end, which `Discard` alone leaves out.
  if (application) application->Quit();
  Discard();
}

void Driver::Discard() {
  display.reset();
  application.reset();
}

}  // namespace tandrel
