#pragma once

#include "engine/scene/object_pool.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/board/tile_grid.h"

namespace tandrel {

struct LevelData;

// Turns a level's cells into tiles, which become children of this component's node.
class GridGenerator : public Component {
 public:
  explicit GridGenerator(Prefab<TileController> prefab) : pool(std::move(prefab)) {}

  // Registers each tile's category. For a level that can't be played it throws `std::invalid_argument`
  // before it makes any tile.
  TileGrid GenerateGrid(const LevelData& level);
  void Recycle(const TileGrid& grid);

 private:
  ObjectPool<TileController> pool;
};

}  // namespace tandrel
