/*
 * Moves levels between their JSON resources and `LevelData`. Reading never reports a failure but
 * gives an empty record, which `RequireLevel` turns into an exception for callers that can't go on
 * without cells. `WriteLevel` reads the file first and writes only a level that differs.
 */
#include "levels/content_files.h"

#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/resources.h"
#include "engine/engine.h"

namespace tandrel {
namespace {

// Doubled braces print as single ones; the five single pairs are filled in the order of the
// arguments in `WriteLevel`.
constexpr std::string_view kLevelForm = R"({{
  "data": [
    {}
  ],
  "properties": {{"level_name": {}, "time": {}, "inventory": [{}], "color_codes": [{}]}}
}}
)";

// `dump` adds the quotes and escapes. No texts give an empty string, so the form's brackets close
// as [].
std::string Quoted(const std::vector<std::string>& texts) {
  std::string list;
  for (const std::string& text : texts) list += (list.empty() ? "" : ", ") + Json(text).dump();
  return list;
}

}  // namespace

std::string DescribeFault(const std::string& resource, const std::string& reason) {
  return fmt::format("{}.json: {}", resource, reason);
}

LevelData ReadLevel(const std::string& resource) {
  return ParseRecord<LevelData>(Resources::LoadText(resource).value_or("")).value_or(LevelData{});
}

Levels ReadLevels(const LevelSeries& series) {
  Levels levels;
  // Each number of the series gets an entry, even when its file is absent, so `at` succeeds
  // throughout the range.
  for (int number = series.first; number <= series.last; ++number)
    levels[number] = ReadLevel(series.resource(number));
  return levels;
}

LevelData RequireLevel(LevelData level, const std::string& resource) {
  if (level.data.empty()) throw ContentError(resource, "Data not found");
  return level;
}

bool WriteLevel(const std::string& resource, const LevelData& level) {
  // Compares the records and not the text, so a file that differs only in its spacing stays as it
  // is.
  if (ReadLevel(resource) == level) return false;

  std::vector<std::string> rows;
  for (const auto& row : GridOfData(level.data)) rows.push_back(Quoted(row));
  const LevelProperties& properties = level.properties;
  WriteFile(std::filesystem::path(Engine::Current().ResourceFolder()) / (resource + ".json"),
            fmt::format(kLevelForm, fmt::join(rows, ",\n    "), Json(properties.levelName).dump(),
                        properties.time, Quoted(properties.inventory), Quoted(properties.colorCodes)));
  return true;
}

}  // namespace tandrel
