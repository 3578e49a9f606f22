/*
 * Reads a level record from JSON, lays its flat list of cells out as a grid and decides whether
 * the level can be played. FindLevelFault builds on the other helpers and stops at the first
 * fault, so its later checks may rely on the earlier ones.
 */
#include "puzzle/content/level_data.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "puzzle/board/board_geometry.h"
#include "puzzle/content/category_data.h"

namespace tandrel {
namespace {

bool HoldsWord(const std::string& cell) {
  return cell != kEmptyCell;
}

}  // namespace

void ReadFields(const Json& json, LevelProperties& properties) {
  ReadField(json, "level_name", properties.levelName);
  ReadField(json, "time", properties.time);
  ReadField(json, "inventory", properties.inventory);
  ReadField(json, "color_codes", properties.colorCodes);
}

void ReadFields(const Json& json, LevelData& level) {
  ReadField(json, "data", level.data);
  ReadField(json, "properties", level.properties);
}

TextGrid GridOfData(const std::vector<std::string>& data) {
  TextGrid grid(kMaxRows, std::vector(kMaxColumns, std::string(kEmptyCell)));
  // A list that is too short leaves the remaining cells empty, and entries beyond the board are
  // ignored.
  for (int i = 0; i < kMaxCells && i < std::ssize(data); ++i) grid[CellAt(i).y][CellAt(i).x] = data[i];
  return grid;
}

TextGrid FilterGrid(const TextGrid& grid) {
  TextGrid kept;
  for (const auto& row : grid) {
    if (std::ranges::none_of(row, HoldsWord)) continue;
    auto& keptRow = kept.emplace_back();
    for (std::size_t column = 0; column < row.size(); ++column) {
      // The test looks at the unfiltered grid, so each kept row loses the same columns and the
      // result stays rectangular.
      if (std::ranges::any_of(grid, [&](const auto& any) { return HoldsWord(any[column]); })) {
        keptRow.push_back(row[column]);
      }
    }
  }
  return kept;
}

std::vector<std::string> WordIdsOf(const LevelData& level) {
  std::vector<std::string> ids;
  std::ranges::copy_if(level.data, std::back_inserter(ids), HoldsWord);
  std::ranges::copy(level.properties.inventory, std::back_inserter(ids));
  return ids;
}

std::optional<std::string> FindLevelFault(const LevelData& level,
                                          const std::function<bool(const std::string& wordId)>& isKnownWord) {
  if (level.data.size() != kMaxCells)
    return fmt::format("it has {} cells, not {}", level.data.size(), kMaxCells);

  const TextGrid board = FilterGrid(GridOfData(level.data));
  if (board.empty()) return "the board is empty";
  // Wholly empty rows and columns are gone by now, so an empty cell found here lies beside words.
  for (const auto& row : board) {
    if (!std::ranges::all_of(row, HoldsWord)) return "the board has a hole";
  }

  // Board and word bank are counted together: one word on the board and its partner in the bank
  // make 2, which passes.
  std::map<std::string, int> wordCounts;
  for (const std::string& id : WordIdsOf(level)) {
    if (!isKnownWord(id)) return fmt::format("the word \"{}\" is unknown", id);
    ++wordCounts[CategoryIdOf(id)];
  }
  for (const auto& [category, count] : wordCounts) {
    if (count == 1) return fmt::format("category {} has only one word", category);
  }

  // Then no link can be made, and no cell is ever freed for the word bank.
  std::set<std::string> boardCategories;
  const auto boardWords = std::ranges::count_if(level.data, HoldsWord);
  for (const std::string& cell : level.data) {
    if (HoldsWord(cell)) boardCategories.insert(CategoryIdOf(cell));
  }
  // Four words in four categories fail here; four words in three categories must hold a pair.
  if (std::ssize(boardCategories) == boardWords) return "no two words on the board belong together";
  return std::nullopt;
}

}  // namespace tandrel
