#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tandrel {

// Marks a device that the remote configuration lists as a tester's, and opens the debug console on it.
class DebuggerInitializer : public Component {
 public:
  explicit DebuggerInitializer(std::function<void()> startConsole) : startConsole(std::move(startConsole)) {}

 private:
  void Start() override;
  Task<> CheckDevice();

  std::function<void()> startConsole;
};

}  // namespace tandrel
