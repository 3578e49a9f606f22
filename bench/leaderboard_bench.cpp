#include "driver/driver.h"
#include "frame_timer.h"
#include "liveops/leaderboard/leaderboard_manager.h"
#include "platform/documents/document_database.h"
#include "services/documents/fire_store_user.h"
#include "support/temp_folder.h"

namespace tandrel {
namespace {

constexpr int kRivals = 100;
// A notch of the wheel is about a row, so this takes the list from end to end.
constexpr int kFramesPerSweep = 200;
constexpr float kNotchesPerFrame = 0.5f;
// More than a refresh needs with the local database.
constexpr int kFramesPerRefresh = 20;

void AddRivals() {
  for (int i = 1; i <= kRivals; ++i) {
    const std::string number = std::to_string(i);
    const FireStoreUser rival{"R" + number,          "", "Canada", 10 + 7 * i, i % 5, 100 + i,
                              "Wordsmith " + number, i};
    Platform::Current().documents->Add({"tandrel", "users-dev"}, rival.ToDictionary());
  }
}

// Tells whether a full board is then on screen.
bool OpenLeaderboard(Driver& driver) {
  for (const char* flag : {"consent_accepted", "TutorialSceneCompleted"}) driver.Store().SetInt(flag, 1);
  driver.Store().SetInt("PlayerLevel", 2);
  driver.Store().SetString("leaderboard_name_key", "Quill");
  driver.Store().SetString("leaderboard_country_key", "Canada");
  driver.Start();
  AddRivals();
  driver.Wait(8s);
  if (const Sight home = driver.Look(); home.HasButton("tab-leaderboard")) {
    driver.Press(home.FindButton("tab-leaderboard")->position);
    driver.Release();
    driver.Wait(1s);
  }
  driver.Move(Screen::Size() / 2.0f);
  return driver.Look().HasText("Wordsmith 100");
}

void Scroll(Driver& driver, std::size_t frame) {
  driver.Scroll(frame / kFramesPerSweep % 2 == 0 ? -kNotchesPerFrame : kNotchesPerFrame);
}

void Refresh(Driver& driver, std::size_t frame) {
  if (frame % kFramesPerRefresh == 0) LeaderboardManager::Instance()->RefreshLeaderboard();
  driver.RunFrames();
}

// Frames with both boards at 100 rows. While scrolling, the 99th percentile must stay within 1,000
// microseconds. While refreshing, it tells the cost of the dearest step.
void LeaderboardFrame(benchmark::State& state, void (*runFrame)(Driver&, std::size_t)) {
  const TempFolder folder;
  Driver::Setup setup;
  setup.options.dataFolder = folder.Path();
  setup.utcNow = DateTime(2027, 3, 5, 12);
  Driver driver(setup);
  if (!OpenLeaderboard(driver)) return state.SkipWithError("no full board");

  FrameTimer timer;
  for ([[maybe_unused]] auto iteration : state) timer.Time([&] { runFrame(driver, timer.Frames()); });
  timer.Report(state);
}
BENCHMARK_CAPTURE(LeaderboardFrame, Scrolling, Scroll)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LeaderboardFrame, Refreshing, Refresh)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tandrel
