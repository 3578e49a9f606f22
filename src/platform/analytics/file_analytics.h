#pragma once

#include "platform/analytics/analytics.h"
#include "platform/json_files.h"

namespace tandrel {

// Sends nothing: the events go to "analytics.jsonl", the id and the user properties to "analytics_user.json".
class FileAnalytics : public Analytics {
 public:
  explicit FileAnalytics(const std::filesystem::path& folder);

  Future<bool> CheckDependencies() override { return Future<bool>::Resolved(true); }
  Future<std::string> GetAppInstanceId() override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override { user.Set(name, value); }

 private:
  JsonLinesFile events;
  JsonObjectFile user;
};

}  // namespace tandrel
