/*
 * Checks a level, then takes a tile from the pool for each cell, places it and enters it in the
 * grid. Recycle hands the tiles back for later levels, so a recycled grid's pointers must not be
 * used again.
 */
#include "puzzle/board/grid_generator.h"

#include <stdexcept>

#include <fmt/core.h>

#include "foundation/reference_holder.h"
#include "puzzle/board/board_geometry.h"
#include "puzzle/board/category_manager.h"
#include "puzzle/content/data_loader.h"

namespace tandrel {
namespace {

void RequirePlayable(const LevelData& level) {
  for (const std::string& id : WordIdsOf(level)) {
    if (TileData::OfWord(id).word.empty()) {
      throw std::invalid_argument(
          fmt::format("Word Id: {} not found in Category Id: {}", id, CategoryIdOf(id)));
    }
  }
  // The lookup can answer true for each word, because the loop above has already thrown for a
  // missing one.
  if (const auto fault = FindLevelFault(level, [](const std::string& /*wordId*/) { return true; })) {
    throw std::invalid_argument("The level can't be played: " + *fault);
  }
}

}  // namespace

TileGrid GridGenerator::GenerateGrid(const LevelData& level) {
  RequirePlayable(level);
  const TextGrid cells = FilterGrid(DataLoader::GetGridOfDataReverse(level.data));
  const auto rows = static_cast<int>(cells.size());
  const auto columns = static_cast<int>(cells.front().size());

  TileGrid grid(columns, rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      TileController& tile = pool.Spawn(GetNode());
      tile.GetNode().SetName(fmt::format("Tile_({},{})", column, row));
      tile.GetNode().SetLocalPosition(CellPosition({column, row}, columns, rows));
      // The text rows run from the bottom up but board rows from the top down: with 5 rows, board
      // row 0 reads text row 4.
      tile.Init({column, row}, TileData::OfWord(cells[rows - 1 - row][column]));
      grid.Put({column, row}, tile);
      // Adds to the counts that the word bank has already made.
      ReferenceHolder::CategoryManager->UpdateCategoryDictionary(tile.GetCategoryID());
    }
  }
  return grid;
}

void GridGenerator::Recycle(const TileGrid& grid) {
  for (TileController* tile : grid) pool.Despawn(*tile);
}

}  // namespace tandrel
