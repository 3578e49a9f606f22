#pragma once

#include <optional>
#include <string>

namespace tandrel::CategoryIndex {

// Ids run from 1 to this, without gaps.
inline constexpr int kCount = 420;

// Such as "Categories/0012_Science"; none for an id that is not in the table.
std::optional<std::string> ResourceName(int id);

}  // namespace tandrel::CategoryIndex
