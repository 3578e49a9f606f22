// Measures the game against its limits of speed and memory. scripts/bench runs it, on a display of its own.
#include <algorithm>
#include <map>
#include <thread>
#include <utility>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/draw/frame_builder.h"
#include "measures.h"
#include "platform/desktop/display.h"
#include "platform/system_clock.h"
#include "play/level_play.h"
#include "soak/bot.h"
#include "tour.h"
#include "windowed_program.h"

namespace tandrel {
namespace {

constexpr Vec2i kScreenSize{1080, 2340};
// The size at which the game opens on the display of scripts/bench.
constexpr Vec2i kWindowSize = kScreenSize / 2;
constexpr double kMemoryAllowance = 40;
constexpr const char* kBareWindow = "tandrel-bare-window";

using FrameTimes = std::map<std::string, std::vector<double>>;

// `makeDrawer` is called for each run of the game, and gives what draws its frames. Every frame is drawn,
// as in the game. The first of each run, which also sets up the drawing, counts for a line of its own.
FrameTimes TimeEveryScreen(clockid_t clock, const auto& makeDrawer) {
  FrameTimes times;
  TourEveryScreen([&] {
    return [&, draw = makeDrawer(), isFirst = true](const std::string& shown,
                                                    const std::function<void()>& update) mutable {
      const std::string screen = std::exchange(isFirst, false) ? "the first frame of a run" : shown;
      const double start = Milliseconds(clock);
      update();
      draw();
      if (!screen.empty()) times[screen].push_back(Milliseconds(clock) - start);
    };
  });
  return times;
}

std::shared_ptr<Display> OpenWindow() {
  return Display::Window("Tandrel", kScreenSize, "");
}

void MeasureUpdates() {
  PrintHeading("Update and draw list: processor time at the 99th percentile");
  const FrameTimes times = TimeEveryScreen(CLOCK_THREAD_CPUTIME_ID, [] {
    return [builder = std::make_shared<FrameBuilder>(), list = DrawList()]() mutable {
      builder->Build({{0, 0}, kWindowSize}, list);
      builder->Discard(builder->GetAtlas().TakeUploads());
    };
  });
  for (const auto& [screen, frames] : times) {
    ReportAtMost(screen, Percentile(frames, 99), 1, "ms",
                 fmt::format("median {:.2f}, slowest {:.1f} of {}", Percentile(frames, 50),
                             Percentile(frames, 100), frames.size()));
  }
}

void MeasureFrames() {
  constexpr double kFramePeriod = 16.7;
  PrintHeading("The slowest whole frame, at 540 x 1170 on software OpenGL");
  const FrameTimes times =
      TimeEveryScreen(CLOCK_MONOTONIC, [] { return [display = OpenWindow()] { display->Present(); }; });
  for (const auto& [screen, frames] : times) {
    const auto late = std::ranges::count_if(frames, [](double time) { return time > kFramePeriod; });
    ReportAtMost(
        screen, Percentile(frames, 100), kFramePeriod, "ms",
        fmt::format("99th percentile {:.1f}, {} of {} late", Percentile(frames, 99), late, frames.size()));
  }
}

// The saved game of a player who comes back, for the real program to open.
struct ReturningPlayer {
  ReturningPlayer() {
    Bot(game).GoHome();
    playButton = game.Look().FindButton("play")->position * Vec2(kWindowSize) / Vec2(kScreenSize);
    game.Quit();
  }

  static Scenario Today() {
    Scenario scenario = AtLevel(200);
    scenario.utcNow = SystemClock().UtcNow();
    return scenario;
  }

  Game game{Today()};
  std::vector<std::string> command{"tandrel", "--data-dir", game.dataFolder.Path()};
  Vec2i playButton;
};

void MeasureStart() {
  constexpr int kRounds = 15;
  PrintHeading("First frame, against a bare SDL window");
  const ReturningPlayer player;
  std::vector<double> bare;
  std::vector<double> game;
  for (int round = 0; round < kRounds; ++round) {
    bare.push_back(WindowedProgram({kBareWindow}).MillisecondsToFirstFrame());
    game.push_back(WindowedProgram(player.command).MillisecondsToFirstFrame());
  }
  ReportAtMost("median of the starts", Percentile(game, 50) / Percentile(bare, 50), 1.25, "x",
               fmt::format("{:.0f} ms against {:.0f} ms", Percentile(game, 50), Percentile(bare, 50)));
}

void ReportLoad(std::string_view what, WindowedProgram& program, Seconds timeToSettle, double limit) {
  constexpr std::chrono::milliseconds kPeriod = 4s;
  std::this_thread::sleep_for(timeToSettle);
  program.TakeFrameCount();
  const double start = program.CpuMilliseconds();
  std::this_thread::sleep_for(kPeriod);
  ReportAtMost(what, (program.CpuMilliseconds() - start) * 100 / kPeriod.count(), limit, "%",
               fmt::format("{} frames drawn", program.TakeFrameCount()));
}

void MeasureRest() {
  PrintHeading("The real program at rest, with its sound open: share of a core, and memory");
  const ReturningPlayer player;
  const WindowedProgram bare({kBareWindow});
  WindowedProgram game(player.command);
  game.Focus();
  ReportLoad("home", game, 9s, 2);
  game.Click(player.playButton);
  ReportLoad("level", game, 4s, 2);
  bare.Focus();
  // It still looks for due reminders, twice a second.
  ReportLoad("paused", game, 1s, 0.05);
  ReportAtMost("peak above a bare window", game.PeakMegabytes() - bare.PeakMegabytes(), kMemoryAllowance,
               "MB", fmt::format("{:.0f} MB against {:.0f} MB", game.PeakMegabytes(), bare.PeakMegabytes()));
}

void MeasureDriver() {
  PrintHeading("The driver, while a bot plays");
  Game game(AtLevel(100));
  const double start = Milliseconds(CLOCK_MONOTONIC);
  for (int level = 0; level < 20; ++level) Bot(game).Win(Bot::Goal::Level);
  ReportAtLeast("game time over real time",
                Time::Now().count() * 1000 / (Milliseconds(CLOCK_MONOTONIC) - start), 100, "x");
}

// Drawing every frame would take hours, so each level is drawn at its start and at its end.
void MeasureLevels() {
  constexpr int kWarmUpLevels = 100;
  PrintHeading("Memory over 1000 levels, in a window");
  const auto display = OpenWindow();
  // This process's libraries, the bot's among them, and its window: all but the game. The real program at
  // rest is measured against a bare window instead.
  const double withoutGame = Megabytes(getpid(), "VmRSS");
  Game game(AtLevel(1));
  Bot bot(game);
  double warm = 0;
  for (int level = 1; level <= 1000; ++level) {
    bot.Enter(Bot::Goal::Level);
    display->Present();
    bot.Finish();
    display->Present();
    game.log.Clear();
    game.Recorded().sounds.clear();
    game.Recorded().haptics.clear();
    if (level == kWarmUpLevels) warm = Megabytes(getpid(), "VmRSS");
  }
  const double last = Megabytes(getpid(), "VmRSS");
  ReportAtMost("growth after level 100", last - warm, 2, "MB",
               fmt::format("{:.0f} MB to {:.0f} MB", warm, last));
  const double peak = Megabytes(getpid(), "VmHWM");
  ReportAtMost("peak above all but the game", peak - withoutGame, kMemoryAllowance, "MB",
               fmt::format("{:.0f} MB against {:.0f} MB", peak, withoutGame));
}

const std::map<std::string_view, void (*)()> kMeasures{
    {"updates", MeasureUpdates}, {"frames", MeasureFrames}, {"start", MeasureStart},
    {"rest", MeasureRest},       {"driver", MeasureDriver}, {"levels", MeasureLevels}};

}  // namespace
}  // namespace tandrel

int main(int argumentCount, char** arguments) try {
  using namespace tandrel;
  const auto measure = kMeasures.find(argumentCount == 2 ? arguments[1] : "");
  if (measure == kMeasures.end())
    throw std::runtime_error("name one of the measures that scripts/bench lists");
  measure->second();
  return WereLimitsKept() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "tandrel-limits: {}\n", error.what());
  return 2;
}
