/*
 * Finds the running level's categories by id and writes their goals as text. Both goal texts share
 * one builder and differ only in how they describe a category.
 */
#include "puzzle/board/level_categories.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace tandrel {
namespace {

template <typename Describe>
std::string GoalText(const std::vector<CategoryMapGameData>& categories, Describe describe) {
  std::string entries;
  for (const CategoryMapGameData& category : categories) {
    // Doubled braces print as single ones, and the first entry gets no comma, so a level without
    // categories gives {}.
    entries += fmt::format("{}\"{}\":{{{}}}", entries.empty() ? "" : ",", category.id, describe(category));
  }
  return "{" + entries + "}";
}

}  // namespace

CategoryMapGameData* LevelCategories::Find(int id) {
  const auto match = std::ranges::find(categories, id, &CategoryMapGameData::id);
  // Points into the vector, so a later Add or Clear can invalidate it.
  return match == categories.end() ? nullptr : &*match;
}

CategoryMapGameData& LevelCategories::At(int id) {
  if (CategoryMapGameData* category = Find(id)) return *category;
  throw std::out_of_range(fmt::format("Category {} is not in this level.", id));
}

std::string LevelCategories::StartGoal() const {
  return GoalText(categories, [](const auto& category) { return category.count; });
}

std::string LevelCategories::ProgressGoal() const {
  return GoalText(categories, [](const auto& category) {
    return fmt::format("\"{}/{}\"", category.merged, category.count);
  });
}

}  // namespace tandrel
