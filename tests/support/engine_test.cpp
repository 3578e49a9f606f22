/*
 * Drives the engine frame by frame on a virtual clock, so no real time is waited for, and records
 * log messages through the log's hook.
 */
#include "support/engine_test.h"

#include <cmath>

namespace tandrel {

std::string ShippedResourceFolder() {
  return TANDREL_RESOURCES;
}

LogRecorder::LogRecorder() {
  Log::Hook().Subscribe(*this, [this](const LogMessage& message) { messages.push_back(message); });
}

std::vector<std::string> LogRecorder::Lines(LogType type) const {
  std::vector<std::string> lines;
  for (const LogMessage& message : messages) {
    if (message.type == type) lines.push_back(message.text);
  }
  return lines;
}

EngineTest::EngineTest(std::string resourceFolder)
    : engine({.seed = 1, .resourceFolder = std::move(resourceFolder)}, clock) {}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves before the frame begins, so the frame's code already sees the new time.
    clock.Advance(std::chrono::round<TimeSpan>(kFrame));
    engine.BeginFrame(kFrame, input);
    engine.RunFrame();
    input.wheel = 0;
    input.keystrokes.clear();
  }
}

void EngineTest::RunFor(Seconds duration) {
  // Rounded to the nearest frame, as the quotient may fall just short of a whole number.
  RunFrames(static_cast<int>(std::lround(duration / kFrame)));
}

}  // namespace tandrel
