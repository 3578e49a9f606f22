#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/task/future.h"

namespace tandrel {

struct AnalyticsParameter {
  using Value = std::variant<std::string, std::int64_t, double>;

  std::string name;
  Value value;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  // Whether the device has what the cloud services need. Asked once, before the remote configuration and the
  // document database are used.
  virtual Future<bool> CheckDependencies() = 0;
  // The id under which this install is known.
  virtual Future<std::string> GetAppInstanceId() = 0;

  // These work at any time and never fail.
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace tandrel
