#pragma once

#include <exception>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/core/event.h"

namespace tandrel {

enum class LogType { Log, Warning, Assert, Error, Exception };

struct LogMessage {
  LogType type;
  std::string text;
  // For an exception, where it was caught.
  std::string trace;
};

// Text that comes from outside goes in as an argument, never as the format.
namespace Log {

// Raised for every message. What a handler logs itself is dropped.
Event<const LogMessage&>& Hook();

void Write(const LogMessage& message);
void Exception(const std::exception& error, std::string caughtIn);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write({LogType::Log, fmt::format(format, std::forward<Args>(args)...), {}});
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write({LogType::Warning, fmt::format(format, std::forward<Args>(args)...), {}});
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write({LogType::Error, fmt::format(format, std::forward<Args>(args)...), {}});
}

}  // namespace Log

// Runs a callback whose failure must not take the frame down with it. Tells whether it succeeded.
template <typename Action>
bool RunGuarded(const char* what, Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error, what);
    return false;
  }
}

}  // namespace tandrel
