/*
 * Appends one JSON record for each session start, milestone and ad revenue. A record carries the
 * session parameters as they stand at that moment, so one added later appears only in the records
 * after it.
 */
#include "platform/attribution/file_attribution.h"

namespace tandrel {

FileAttribution::FileAttribution(const std::filesystem::path& folder, AttributionTokens tokens)
    : file(folder / "attribution.jsonl"), tokens(std::move(tokens)) {}

void FileAttribution::Start(AttributionEnvironment environment) {
  isStarted = true;
  file.Append({{"name", "session"},
               {"token", tokens.app},
               {"environment", environment == AttributionEnvironment::Sandbox ? "sandbox" : "production"},
               {"params", sessionParameters}});
}

void FileAttribution::AddSessionParameter(const std::string& name, const std::string& value) {
  sessionParameters[name] = value;
}

void FileAttribution::TrackEvent(const std::string& milestone, const std::optional<Revenue>& revenue) {
  // A milestone missing from the map is still recorded: `[]` adds it with an empty token.
  nlohmann::ordered_json record{{"name", milestone}, {"token", tokens.events[milestone]}};
  // Without revenue both fields are left out, which tells such a record from one with a revenue of
  // 0.
  if (revenue) record.update({{"revenue", revenue->amount}, {"currency", revenue->currency}});
  record["params"] = sessionParameters;
  file.Append(record);
}

void FileAttribution::TrackAdRevenue(const std::string& source, const AdInfo& ad) {
  file.Append({{"name", "ad_revenue"},
               {"source", source},
               {"revenue", ad.revenue},
               {"currency", "USD"},
               {"network", ad.networkName},
               {"unit", ad.adUnitId},
               {"placement", ad.placement},
               {"params", sessionParameters}});
}

}  // namespace tandrel
