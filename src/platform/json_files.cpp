/*
 * Keeps JSON on disk in two ways: as a log that grows by lines and is set aside when full, and as
 * one object that is rewritten whole. Append() opens its file through Open(), which also takes the
 * current size from the disk. Set() goes through Replace(), which compares before it writes.
 */
#include "platform/json_files.h"

#include <fstream>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace tandrel {

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::uintmax_t maxSize)
    : path(std::move(path)), maxSize(maxSize) {}

void JsonLinesFile::Append(const nlohmann::ordered_json& record) {
  const std::string line = ToJsonText(record) + '\n';
  if (!file.is_open()) Open();
  // With a limit of 100 and a size of 90, a line of 10 still fits and one of 11 starts a new file.
  // A line longer than the limit is still written to an empty file.
  if (size > 0 && size + line.size() > maxSize) {
    file.close();
    std::error_code error;
    // A failed rename does not throw: Open() then goes on appending to the old file.
    std::filesystem::rename(path, path.string() + ".1", error);
    Open();
  }
  file << line << std::flush;
  size += line.size();
  // Only the change from working to failing is logged, so a lasting failure gives one warning and
  // not one for each record.
  const bool wasFailing = std::exchange(isFailing, file.fail());
  if (isFailing && !wasFailing) Log::Warning("Cannot write to {}.", path.string());
  // Tried again with the next record.
  if (isFailing) file.close();
}

void JsonLinesFile::Open() {
  file.clear();
  file.open(path, std::ios::app);
  std::error_code error;
  size = std::filesystem::file_size(path, error);
  if (error) size = 0;
}

JsonObjectFile::JsonObjectFile(std::filesystem::path file) : path(std::move(file)) {
  auto stored = ParseJson(ReadFile(path).value_or(""));
  content = stored && stored->is_object() ? std::move(*stored) : Json::object();
}

void JsonObjectFile::Replace(Json object) {
  if (object == content) return;
  content = std::move(object);
  try {
    // Bytes that are not valid UTF-8 are written as the replacement character, where dump() would
    // otherwise throw.
    WriteFile(path, content.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
  } catch (const std::exception& error) {
    Log::Warning("Cannot write to {}: {}", path.string(), error.what());
  }
}

void JsonObjectFile::Set(const std::string& key, const std::string& value) {
  Json changed = content;
  changed[key] = value;
  Replace(std::move(changed));
}

}  // namespace tandrel
