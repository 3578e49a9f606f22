#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/screen.h"
#include "engine/draw/frame_builder.h"

namespace tandrel {

// Times frames one by one: each one's update and its draw list.
class FrameTimer {
 public:
  // The pictures and letters that are on screen now are rasterised outside the timing.
  FrameTimer() { Draw(); }

  template <typename RunFrame>
  void Time(RunFrame runFrame) {
    const auto start = std::chrono::steady_clock::now();
    runFrame();
    Draw();
    microseconds.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }

  std::size_t Frames() const { return microseconds.size(); }

  void Report(benchmark::State& state) {
    std::ranges::sort(microseconds);
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
  }

 private:
  void Draw() { builder.Build({{0, 0}, Screen::Size()}, list); }

  FrameBuilder builder;
  DrawList list;
  std::vector<double> microseconds;
};

}  // namespace tandrel
