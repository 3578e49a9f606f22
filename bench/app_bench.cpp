#include <benchmark/benchmark.h>

#include "app/build_info.h"
#include "driver/driver.h"
#include "engine/audio/synthesiser.h"
#include "engine/core/files.h"
#include "platform/sqlite_settings_store.h"
#include "support/temp_folder.h"

namespace tandrel {
namespace {

// The counter is game time over real time.
void DriverSecond(benchmark::State& state) {
  const TempFolder folder;
  Driver::Setup setup;
  setup.options.dataFolder = folder.Path();
  setup.utcNow = DateTime(2027, 3, 5, 12);
  Driver driver(setup);
  driver.Store().SetInt("TutorialSceneCompleted", 1);
  driver.Wait(3s);
  if (const Sight sight = driver.Look(); sight.HasButton("accept")) {
    driver.Press(sight.FindButton("accept")->position);
    driver.Release();
  }
  driver.Wait(10s);
  state.SetLabel(driver.Look().scene);
  for ([[maybe_unused]] auto iteration : state) driver.Wait(1s);
  state.counters["speed"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(DriverSecond)->Unit(benchmark::kMicrosecond)->UseRealTime();

void CommitChangedSettings(benchmark::State& state) {
  const TempFolder folder;
  SqliteSettingsStore store(folder / "settings.db");
  int frame = 0;
  for ([[maybe_unused]] auto iteration : state) {
    ++frame;
    for (int key = 0; key < state.range(); ++key) store.SetInt(std::to_string(key), frame);
    store.Commit();
  }
}
BENCHMARK(CommitChangedSettings)->Arg(0)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A sound is synthesised in the frame that first plays it.
void SynthesiseSound(benchmark::State& state, const char* name) {
  const std::string recipe = ReadFile(FindResourceFolder() + "/Sounds/" + name + ".json").value();
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(Synthesise(recipe));
}
BENCHMARK_CAPTURE(SynthesiseSound, link, "link_1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SynthesiseSound, longest, "level_win")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tandrel
