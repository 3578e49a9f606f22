/*
 * Times two jobs, the commit of changed settings to a database file and the synthesis of a sound
 * from its recipe. The temporary folder, the store and the reading of the recipe stay outside the
 * timed loops.
 */
#include <benchmark/benchmark.h>

#include "app/build_info.h"
#include "engine/audio/synthesiser.h"
#include "engine/core/files.h"
#include "platform/sqlite_settings_store.h"
#include "support/temp_folder.h"

namespace tandrel {
namespace {

void CommitChangedSettings(benchmark::State& state) {
  const TempFolder folder;
  SqliteSettingsStore store(folder / "settings.db");
  int frame = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // A new value each round makes every key differ from what was last written: with Arg(20),
    // round 3 sets keys "0" to "19" to 3.
    ++frame;
    for (int key = 0; key < state.range(); ++key) store.SetInt(std::to_string(key), frame);
    store.Commit();
  }
}
// Arg(0) times a commit with nothing set. Real time also counts waits for the disk, which
// processor time would leave out.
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
