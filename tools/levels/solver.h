#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "levels/layout.h"

namespace tandrel {

// The cells that one drag passes through. Its stack is left on the last.
using Chain = std::vector<Vec2i>;

// Chains that clear the board with no shuffle, leaving one tile of each category that has words in the bank.
// None when there are no such chains. The board may be one in mid-game, with holes and stacks.
// To rule a large one out can take minutes; `maxBoards` gives the search up after so many positions.
std::optional<std::vector<Chain>> Solve(const Layout& layout, std::size_t maxBoards = SIZE_MAX);

}  // namespace tandrel
