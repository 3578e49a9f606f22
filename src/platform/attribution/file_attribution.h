/*
 * Implements the attribution interface on a local file. The tracking calls share one set of
 * session parameters and write whether or not `Start` has run.
 */
#pragma once

#include "platform/attribution/attribution.h"
#include "platform/json_files.h"

namespace tandrel {

// Sends nothing: each call becomes a line of "attribution.jsonl".
class FileAttribution : public Attribution {
 public:
  FileAttribution(const std::filesystem::path& folder, AttributionTokens tokens);

  void Start(AttributionEnvironment environment) override;
  bool IsEnabled() const override { return isStarted; }
  void AddSessionParameter(const std::string& name, const std::string& value) override;
  void TrackEvent(const std::string& milestone, const std::optional<Revenue>& revenue) override;
  void TrackAdRevenue(const std::string& source, const AdInfo& ad) override;

 private:
  JsonLinesFile file;
  AttributionTokens tokens;
  // Starts as an empty object, so that records show {} and not null before a parameter is added.
  nlohmann::ordered_json sessionParameters = nlohmann::ordered_json::object();
  // Never cleared once set.
  bool isStarted = false;
};

}  // namespace tandrel
