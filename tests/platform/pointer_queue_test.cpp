/*
 * Scripts bursts of pointer events and checks the frame-by-frame states read back through
 * NextFrame: presses and releases survive a burst, while plain moves may be merged.
 */
#include "platform/desktop/pointer_queue.h"

#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace tandrel {
namespace {

std::string NextFrames(PointerQueue& pointer, int count) {
  std::string frames;
  for (int i = 0; i < count; ++i) {
    const auto [position, isDown] = pointer.NextFrame();
    frames += fmt::format("{}{} ", isDown ? "down" : "up", position.x);
  }
  return frames;
}

TEST(PointerQueueTest, GesturesWithinOneFrameKeepTheirPressesAndTheirEnds) {
  PointerQueue pointer;
  pointer.Move({1, 0});
  pointer.Press({2, 0});
  pointer.Release();
  pointer.Press({2, 0});
  pointer.Move({3, 0});
  pointer.Move({4, 0});
  pointer.Release();
  pointer.Move({5, 0});
  // The move to 1 merges into the press at 2, and 3 into 4; with nothing queued the last state
  // repeats.
  EXPECT_EQ(NextFrames(pointer, 7), "down2 up2 down2 down4 up4 up5 up5 ");
}

TEST(PointerQueueTest, ASteadyDragDoesNotLag) {
  PointerQueue pointer;
  pointer.Press({0, 0});
  for (int x = 1; x <= 30; ++x) {
    pointer.Move({x, 0});
    // Two frames consume thirty moves, yet the next one is already at 30.
    if (x == 10 || x == 20) pointer.NextFrame();
  }
  EXPECT_EQ(NextFrames(pointer, 1), "down30 ");
}

}  // namespace
}  // namespace tandrel
