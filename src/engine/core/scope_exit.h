#pragma once

#include <utility>

namespace tandrel {

// Runs an action however its scope is left; in a task, that includes being stopped in mid-wait.
template <typename Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { action(); }

 private:
  Action action;
};

}  // namespace tandrel
