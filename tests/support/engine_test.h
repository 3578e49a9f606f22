#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_tree.h"

namespace tandrel {

inline constexpr Seconds kFrame{1.0 / 60};

std::string ShippedResourceFolder();

// Keeps what is logged while it lives.
class LogRecorder : public Trackable {
 public:
  LogRecorder();

  std::vector<std::string> Lines(LogType type) const;
  void Clear() { messages.clear(); }

 private:
  std::vector<LogMessage> messages;
};

// An engine with an empty scene, on a virtual clock of 60 frames a second.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(std::string resourceFolder = ShippedResourceFolder());

  Node& Root() { return engine.Scenes().SceneRoot(); }
  void RunFrames(int count = 1);
  void RunFor(Seconds duration);

  LogRecorder log;
  VirtualClock clock{DateTime(2027, 3, 5, 12)};
  Engine engine;
  // What the next frames report; keystrokes and the wheel count once.
  InputFrame input;
};

}  // namespace tandrel
