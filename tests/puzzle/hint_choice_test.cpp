/*
 * Checks which tiles a hint picks, by building one column of words from category numbers and
 * comparing the rows that ChooseHint returns. Repeating this over ten seeds shows which results do
 * not depend on chance.
 */
#include "puzzle/boosters/hint_choice.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace tandrel {
namespace {

// The rows that are hinted in a single column of words, given by their categories.
std::vector<int> HintedRows(const std::vector<int>& categories, std::uint64_t seed) {
  std::vector<PlainTile> tiles;
  CellSet solid = 0;
  for (const int category : categories) {
    tiles.push_back({{0, static_cast<int>(tiles.size())}, category});
    solid |= CellBit(tiles.back().cell);
  }
  Random random(seed);
  std::vector<int> rows;
  for (const Vec2i cell : ChooseHint(tiles, 1, solid, random)) rows.push_back(cell.y);
  return rows;
}

TEST(HintChoice, PrefersAPairThatCanBeLinkedThenAnyPairThenAnyWords) {
  for (std::uint64_t seed = 0; seed < 10; ++seed) {
    // A 2 separates the two 1s, so the touching 3s in rows 3 and 4 win although they come later.
    EXPECT_EQ(HintedRows({1, 2, 1, 3, 3}, seed), (std::vector{3, 4}));
    EXPECT_EQ(HintedRows({4, 1, 2, 1, 2, 1}, seed), (std::vector{1, 3}));
    const std::vector<int> strangers = HintedRows({1, 2, 3}, seed);
    ASSERT_EQ(strangers.size(), 2u);
    EXPECT_NE(strangers[0], strangers[1]);
  }
  EXPECT_EQ(HintedRows({1}, 0), std::vector{0});
  EXPECT_TRUE(HintedRows({}, 0).empty());
}

}  // namespace
}  // namespace tandrel
