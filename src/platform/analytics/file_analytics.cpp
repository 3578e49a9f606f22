/*
 * Writes each event as one JSON line, and keeps the install's id in a file so that later starts
 * find it again.
 */
#include "platform/analytics/file_analytics.h"

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/random.h"

namespace tandrel {
namespace {

constexpr const char* kInstanceIdKey = "app_instance_id";

}  // namespace

FileAnalytics::FileAnalytics(const std::filesystem::path& folder)
    : events(folder / "analytics.jsonl"), user(folder / "analytics_user.json") {}

Future<std::string> FileAnalytics::GetAppInstanceId() {
  std::string id;
  if (!ReadField(user.Content(), kInstanceIdKey, id)) {
    // Two numbers, each padded to 16 hex digits, are joined into one id.
    for (int half = 0; half < 2; ++half) id += fmt::format("{:016x}", Random::Shared().Next());
    user.Set(kInstanceIdKey, id);
  }
  return Future<std::string>::Resolved(id);
}

void FileAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  auto params = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    // The visit keeps the value's type, so 3 stays a number in the file. A name given twice keeps
    // its later value.
    std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
  }
  events.Append({{"name", name}, {"params", std::move(params)}});
}

}  // namespace tandrel
