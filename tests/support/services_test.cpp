/*
 * Starts the managers over a prepared data folder and reads back what was written there. `Records`
 * parses a file with one JSON value per line, and `RecordNames` and `Events` pick fields from its
 * result.
 */
#include "support/services_test.h"

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "scenes/common_managers.h"

namespace tandrel {

void ServicesTest::StartServices(const nlohmann::json& remoteValues) {
  // Written before the managers are added, so that the values are in place from their first frame.
  WriteFile(dataFolder / "remote_config.json", remoteValues.dump());
  AddPersistentManagers(Root());
  RunFor(0.5s);
}

std::vector<nlohmann::ordered_json> ServicesTest::Records(const std::string& file) const {
  std::vector<nlohmann::ordered_json> records;
  // A missing file gives no records. The empty piece after a final newline is skipped, as parsing
  // it would throw.
  for (const std::string& line : Split(ReadFile(dataFolder / file).value_or(""), '\n')) {
    if (!line.empty()) records.push_back(nlohmann::ordered_json::parse(line));
  }
  return records;
}

std::vector<std::string> ServicesTest::RecordNames(const std::string& file) const {
  std::vector<std::string> names;
  for (const auto& record : Records(file)) names.push_back(record.at("name"));
  return names;
}

nlohmann::json ServicesTest::Content(const std::string& file) const {
  return nlohmann::json::parse(ReadFile(dataFolder / file).value_or("{}"));
}

std::vector<nlohmann::ordered_json> ServicesTest::Events(const std::string& name) const {
  std::vector<nlohmann::ordered_json> events;
  for (const auto& record : Records("analytics.jsonl")) {
    if (record.at("name") == name) events.push_back(record.at("params"));
  }
  return events;
}

}  // namespace tandrel
