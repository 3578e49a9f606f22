#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tandrel {

inline constexpr std::string_view kEmptyCell = "0";

struct LevelProperties {
  std::string levelName;
  // The countdown of a daily level, in seconds.
  int time = 0;
  // The word ids of the word bank.
  std::vector<std::string> inventory;
  // Such as "12_Orange".
  std::vector<std::string> colorCodes;

  bool operator==(const LevelProperties&) const = default;
};

struct LevelData {
  // Nine rows of four from the top, each a word id or `kEmptyCell`. None in a level that failed to load.
  std::vector<std::string> data;
  LevelProperties properties;

  bool operator==(const LevelData&) const = default;
};

void ReadFields(const nlohmann::json& json, LevelProperties& properties);
void ReadFields(const nlohmann::json& json, LevelData& level);

// Indexed by row, then column.
using TextGrid = std::vector<std::vector<std::string>>;

// The cells in rows of four, top row first.
TextGrid GridOfData(const std::vector<std::string>& data);

// Without the rows and columns that are wholly empty.
TextGrid FilterGrid(const TextGrid& grid);

// The ids on the board in reading order, then those in the word bank.
std::vector<std::string> WordIdsOf(const LevelData& level);

// Why no board can be built from the level, or why it could never be won; none for a playable level.
std::optional<std::string> FindLevelFault(const LevelData& level,
                                          const std::function<bool(const std::string& wordId)>& isKnownWord);

}  // namespace tandrel
