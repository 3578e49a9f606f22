#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/task/waits.h"

namespace tandrel {

class ServiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The answer of an outside service. Copies share it: the provider keeps one to settle and hands one out.
// The answer is never seen in the frame of the request. Awaiting gives the value or throws `ServiceError`.
template <typename T = void>
class Future {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  static Future Resolved(Value value = {}) {
    Future future;
    future.Resolve(std::move(value));
    return future;
  }
  static Future Rejected(std::string reason) {
    Future future;
    future.Reject(std::move(reason));
    return future;
  }

  // The first answer counts.
  void Resolve(Value value = {}) {
    if (!IsSettled()) state->value = std::move(value);
  }
  void Reject(std::string reason) {
    if (!IsSettled()) state->failure = std::move(reason);
  }

  bool IsDone() const { return IsSettled() && state->laterFrame.IsDone(); }
  T Result() const {
    if (!state->value) throw ServiceError(state->failure.value_or("no answer"));
    if constexpr (!std::is_void_v<T>) return *state->value;
  }

 private:
  struct State {
    std::optional<Value> value;
    std::optional<std::string> failure;
    NextFrame laterFrame;
  };

  bool IsSettled() const { return state->value || state->failure; }

  std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace tandrel
