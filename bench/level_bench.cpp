#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "driver/driver.h"
#include "engine/core/files.h"
#include "frame_timer.h"
#include "puzzle/board/board_geometry.h"
#include "support/temp_folder.h"

namespace tandrel {
namespace {

constexpr int kCategories = 6;
constexpr int kChainLength = 12;
// A brisk finger.
constexpr int kFramesPerTile = 6;

std::string FullBoardConfig() {
  std::vector<std::string> cells;
  for (int i = 0; i < kMaxCells; ++i) {
    cells.push_back(std::to_string(1 + i % kCategories) + "_" + std::to_string(1 + i / kCategories));
  }
  return nlohmann::json{{"Level_5", {{"data", cells}}}}.dump();
}

// Down the first rows in a zigzag and back again, so that tiles keep joining and leaving the chain.
std::vector<Vec2> FingerPath(const std::vector<Sight::Tile>& tiles) {
  std::vector<Vec2> path;
  for (int step = 0; step < 2 * kChainLength - 2; ++step) {
    Vec2i cell = CellAt(step < kChainLength ? step : 2 * kChainLength - 2 - step);
    if (cell.y % 2 == 1) cell.x = kMaxColumns - 1 - cell.x;
    path.insert(path.end(), kFramesPerTile, tiles[CellIndex(cell)].position);
  }
  return path;
}

// A frame's update and its draw list, while a chain is dragged over a full board. The 99th percentile must
// stay within 1,000 microseconds.
void HeldChainFrame(benchmark::State& state) {
  const TempFolder folder;
  WriteFile(folder / "remote_config.json", FullBoardConfig());
  Driver::Setup setup;
  setup.options.dataFolder = folder.Path();
  setup.utcNow = DateTime(2027, 3, 5, 12);
  Driver driver(setup);
  for (const char* flag : {"consent_accepted", "TutorialSceneCompleted", "StarHuntInfoPopupSeen"}) {
    driver.Store().SetInt(flag, 1);
  }
  driver.Store().SetInt("PlayerLevel", 5);
  driver.Wait(8s);
  if (const Sight home = driver.Look(); home.HasButton("play")) {
    driver.Press(home.FindButton("play")->position);
    driver.Release();
    driver.Wait(3s);
  }
  const Sight level = driver.Look();
  if (level.tiles.size() != kMaxCells || level.state != "Play") return state.SkipWithError("no full board");

  const std::vector<Vec2> path = FingerPath(level.tiles);
  driver.Press(path.front());
  FrameTimer timer;
  for ([[maybe_unused]] auto iteration : state)
    timer.Time([&] { driver.Move(path[timer.Frames() % path.size()]); });
  timer.Report(state);
}
BENCHMARK(HeldChainFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tandrel
