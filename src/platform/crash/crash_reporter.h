#pragma once

#include <string>

namespace tandrel {

// The facts that go with a crash report.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

}  // namespace tandrel
