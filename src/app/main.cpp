/*
 * Runs the game in a desktop window. `Play` sets up the application, the window and the device,
 * then alternates between two loops: one runs frames while the window has focus, the other only
 * waits for events and reminders. A request to quit ends either loop and leads to
 * `Application::Quit`. The device is shared with the application, which owns it.
 */
#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "app/application.h"
#include "app/build_info.h"
#include "app/command_line.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_tray.h"
#include "platform/desktop/display.h"
#include "platform/desktop/window_events.h"
#include "platform/notifications/stored_notifications.h"
#include "platform/system_clock.h"

namespace {

using namespace tandrel;

constexpr const char* kTitle = "Tandrel";
constexpr std::chrono::nanoseconds kFramePeriod = std::chrono::nanoseconds(1s) / 60;
// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr Seconds kLongestFrame{0.1};
// A screen that has been still for this many frames is updated less often, until it changes or is touched.
constexpr int kFramesBeforeDozing = 90;
// Must stay below `kLongestFrame`: a dozing frame of 80 ms fits under the cap of 100 ms, but a
// longer one would be cut and the game would run slow.
constexpr std::chrono::milliseconds kDozingFramePeriod{80};
// How often a paused game looks for reminders that are due or were clicked.
constexpr std::chrono::milliseconds kReminderPeriod{500};

// Keeps a run of frames at 60 a second.
class FramePacer {
 public:
  // Returns the time since the frame before.
  Seconds BeginFrame() {
    const auto now = Clock::now();
    // On time, the deadline moves by exactly one period, so late wake-ups do not add up. After a
    // stall it becomes `now`, so missed frames are dropped: with a deadline at 100 ms and the time
    // at 300 ms, it is 300 ms.
    nextFrame = std::max(nextFrame, now - kFramePeriod) + kFramePeriod;
    return std::min<Seconds>(now - std::exchange(lastFrame, now), kLongestFrame);
  }
  void SleepUntilNextFrame() const { std::this_thread::sleep_until(nextFrame); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point nextFrame = Clock::now();
  // Makes the first frame last about one period instead of nothing.
  Clock::time_point lastFrame = nextFrame - kFramePeriod;
};

std::uint64_t FreshSeed() {
  std::random_device entropy;
  return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

void RunWhileFocused(Application& application, Display& display, WindowEvents& events) {
  // A new pacer for each stretch of focus, so the time spent paused never counts as a frame.
  FramePacer pacer;
  int stillFrames = 0;
  // The first frame runs before focus is tested, even if the window opened without it.
  do {
    application.RunFrame(pacer.BeginFrame(), events.NextFrame());
    stillFrames = display.Present() ? 0 : stillFrames + 1;
    if (stillFrames < kFramesBeforeDozing) {
      pacer.SleepUntilNextFrame();
      events.Poll();
    } else if (events.Await(kDozingFramePeriod)) {
      stillFrames = 0;
    }
  } while (events.HasFocus() && !events.IsQuitRequested());
}

void RestWhileUnfocused(Application& application, Display& display, WindowEvents& events) {
  while (!events.HasFocus() && !events.IsQuitRequested()) {
    if (events.Await(kReminderPeriod)) display.Present();
    if (application.DeliverReminders()) display.Raise();
  }
}

std::string IconPath() {
  return FindResourceFolder() + "/Art/app_icon.svg";
}

void UseDesktopTray(Platform& platform) {
  // Replaces the notifications that `InstallProviders` has just put in place.
  platform.notifications = std::make_unique<StoredNotifications>(
      platform.dataFolder, std::make_unique<DesktopTray>(kTitle, IconPath()));
}

void Play(const Options& options) {
  const SystemClock clock;
  // Comes before the window, so a bad configuration stops the program before one opens. The clock
  // is declared earlier because the engine is given a reference to it.
  Application application(options);
  const auto display = Display::Window(kTitle, options.screenSize, IconPath());
  WindowEvents events(*display);
  auto ownedDevice = std::make_unique<DesktopDevice>(AppVersion());
  // Taken before ownership moves into `Start`; it holds as long as the platform keeps the device.
  DesktopDevice& device = *ownedDevice;
  application.Start({.clock = clock,
                     .device = std::move(ownedDevice),
                     .seed = FreshSeed(),
                     .awaitsLocalWork = false,
                     .replaceProviders = UseDesktopTray});
  device.ReportSilence();

  while (true) {
    RunWhileFocused(application, *display, events);
    if (events.IsQuitRequested()) break;
    application.Pause();
    // The device pauses after the game and wakes before it.
    device.SetPaused(true);

    RestWhileUnfocused(application, *display, events);
    if (events.IsQuitRequested()) break;
    device.SetPaused(false);
    application.Resume();
  }
  application.Quit();
}

}  // namespace

int main(int argumentCount, char** arguments) {
  const Program program{.name = "tandrel",
                        .description = "Tandrel, a word-association puzzle game.",
                        .options = {},
                        .run = Play};
  return RunProgram(program, argumentCount, arguments);
}
