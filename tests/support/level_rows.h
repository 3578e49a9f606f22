#pragma once

#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "puzzle/board/board_geometry.h"
#include "puzzle/content/level_data.h"

namespace tandrel {

// A level or a template from its top rows, with a space between the cells: {"35_1 35_2", "52_1 52_2"}.
inline LevelData LevelOfRows(const std::vector<std::string>& rows, std::vector<std::string> bank = {}) {
  LevelData level;
  for (const std::string& row : rows) {
    std::vector<std::string> cells = Split(row, ' ');
    cells.resize(kMaxColumns, "0");
    level.data.insert(level.data.end(), cells.begin(), cells.end());
  }
  level.data.resize(kMaxCells, "0");
  level.properties.inventory = std::move(bank);
  return level;
}

}  // namespace tandrel
