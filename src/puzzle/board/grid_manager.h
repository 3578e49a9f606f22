#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object_pool.h"
#include "puzzle/board/board_geometry.h"
#include "puzzle/board/tile_grid.h"

namespace tandrel {

class GridGenerator;
struct LevelData;

// The board of the running level. It sits on the tiles' parent, beside a `GridGenerator`.
class GridManager : public Component {
 public:
  struct View {
    // The backdrop under each cell.
    Prefab<> emptyTilePrefab;
  };
  using Tiles = std::vector<TileController*>;
  // `to` is in sight of `from`, and of its category.
  struct Match {
    TileController* from;
    TileController* to;
  };

  explicit GridManager(View view);

  // Builds the board and plays its intro, which ends in `Play`. Throws for a level with invalid content.
  void InitGrid(const LevelData& level);
  // Leaves the backdrops, which go with the level screen.
  void ClearGrid();
  // Shrinks the backdrops away.
  void ClearEmptyTiles();
  // Shrinks the backdrops away quickly, and destroys them.
  void DestroyEmptyTiles();
  const TileGrid& Grid() const { return grid; }

  // Leaves only the chain and what its new last tile can see selectable.
  void OnObjectSelected(const TileController& tile);
  // What the tile before the chain's last could see, the last aside.
  CellSet PrevNeighbours() const { return prevNeighbours; }
  // The cells whose tiles block the view.
  CellSet SolidCells() const;

  bool IsThereValidMove() const;
  // A tile that was found as a partner is not itself scanned, so each pair is listed once.
  std::vector<Match> FindAllMatch() const;
  int GetMatchCount() const { return static_cast<int>(FindAllMatch().size()); }
  // Whether every category on the board is down to one tile, so that only the word bank can help.
  bool IsTherePotentialMove() const;
  std::map<int, int> GetCategoryCountByTile() const;

  Tiles GetCurrentWordTiles() const;
  Tiles GetCurrentCategoryTiles() const;
  // In reading order.
  Tiles GetCurrentEmptyTiles() const;
  // The first single word, when only one category is left on the board.
  TileController* GetCurrentSingleWordsByCategory() const;

  // Both stop the level while they work, and end in `Play`.
  void OnClickShuffleButton();
  void OnClickInventoryButton();
  // The words left in the word bank.
  int InventoryCount() const { return static_cast<int>(inventory.size()); }

 private:
  GridGenerator& Generator() const;
  void PopIn(const Tiles& tiles);
  Task<> InitGridAnimation();
  void SpawnEmptyTiles();
  // Puts stars on some tiles of the board and some draws of the word bank.
  void InitStarHuntGamePlay();
  // Fits the camera to the board, and centres the board between the category pill and the boosters.
  void CalculateMaxDimensionSize();
  void FindSelectedTilesNeighbours(const TileController& tile);
  Task<> ShuffleGrid(int minMatchCount);
  bool SwapUntilLinkable(int minMatchCount);
  Task<> GetWordsFromInventory();
  void DrawWordInto(TileController& tile);

  ObjectPool<> emptyTilePool;
  TileGrid grid;
  CellSet currentNeighbours = 0;
  CellSet prevNeighbours = 0;
  std::vector<Node*> emptyTiles;
  // Word ids.
  std::vector<std::string> inventory;
  // The words drawn so far, and the numbers of the draws that carry a star.
  int comingFromInventory = 0;
  std::vector<int> inventoryStarIndex;
};

// That of the running scene. Throws `EmptyReference` in a scene without one.
GridManager& Board();

}  // namespace tandrel
