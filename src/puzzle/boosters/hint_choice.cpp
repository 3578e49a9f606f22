/*
 * Lists every pair of tiles that share a category, in the order of the tiles given, and narrows it
 * to pairs with a clear ray between them. Chance decides among those.
 */
#include "puzzle/boosters/hint_choice.h"

#include "engine/core/random.h"
#include "puzzle/board/line_of_sight.h"

namespace tandrel {

std::vector<Vec2i> ChooseHint(std::vector<PlainTile> tiles, int columns, CellSet solid, Random& random) {
  std::vector<std::vector<Vec2i>> pairs;
  for (auto first = tiles.begin(); first != tiles.end(); ++first) {
    // Starting after `first` gives each pair once: three tiles of one category make 3 pairs.
    for (auto second = first + 1; second != tiles.end(); ++second) {
      if (first->category == second->category) pairs.push_back({first->cell, second->cell});
    }
  }

  // A copy, because the fallback needs the full list.
  auto facing = pairs;
  std::erase_if(facing, [&](const auto& pair) { return !IsRayClear(columns, solid, pair[0], pair[1]); });
  if (!facing.empty()) return random.Pick(facing);
  // The caller's order decides here, not chance.
  if (!pairs.empty()) return pairs.front();

  random.Shuffle(tiles);
  std::vector<Vec2i> cells;
  for (std::size_t i = 0; i < 2 && i < tiles.size(); ++i) cells.push_back(tiles[i].cell);
  return cells;
}

}  // namespace tandrel
