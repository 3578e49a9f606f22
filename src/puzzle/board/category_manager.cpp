/*
 * Builds the game manager's map of a level's categories, one word at a time. A category gets its
 * colour and icon with its first word, and later words only raise its count. Init forgets the
 * colours dealt so far and counts the word bank, so it must run before the board's tiles are
 * registered.
 */
#include "puzzle/board/category_manager.h"

#include <algorithm>

#include "engine/core/enum_name.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/reference_holder.h"
#include "puzzle/content/category_data.h"
#include "puzzle/content/category_icon_data.h"
#include "puzzle/content/level_data.h"
#include "puzzle/level/game_manager.h"

namespace tandrel {
namespace {

// Only colours numbered below Selection are dealt at random.
constexpr int kCategoryColorCount = static_cast<int>(ColorTypes::Selection);

}  // namespace

CategoryManager::CategoryManager() {
  ReferenceHolder::CategoryManager = *this;
}

void CategoryManager::Init(const LevelData& level) {
  completedCategoryCount = 0;
  colorCodes = level.properties.colorCodes;
  currentCategoryColors.clear();
  for (const std::string& wordId : level.properties.inventory)
    UpdateCategoryDictionary(CategoryNumberOf(wordId));
}

void CategoryManager::UpdateCategoryDictionary(int categoryID) {
  LevelCategories& categories = ReferenceHolder::GameManager->currentCategoriesData;
  if (!categories.Find(categoryID)) {
    const ColorTypes color = currentCategoryColors.emplace_back(ChooseColor(categoryID));
    categories.Add({.id = categoryID, .color = color, .icon = CategoryIconData::IconOf(categoryID)});
  }
  ++categories.At(categoryID).count;
}

// A code such as "7_Orange" fixes the colour of category 7, and the first code that fits wins. An
// unknown colour name falls back to Orange, and a category without a code gets a random colour.
ColorTypes CategoryManager::ChooseColor(int categoryID) const {
  for (const std::string& code : colorCodes) {
    const std::vector<std::string> parts = Split(code, '_');
    if (parts.size() > 1 && ParseNumber(parts[0]) == categoryID) {
      return ParseEnum<ColorTypes>(parts[1]).value_or(ColorTypes::Orange);
    }
  }
  Log::Info("NEW COLOR FOR CATEGORY");
  return GetRandomColor();
}

ColorTypes CategoryManager::GetRandomColor() const {
  std::vector<ColorTypes> unused;
  for (int i = 0; i < kCategoryColorCount; ++i) {
    if (std::ranges::count(currentCategoryColors, ColorTypes{i}) == 0) unused.push_back(ColorTypes{i});
  }
  Random& random = Random::Shared();
  // Colours repeat only when each has been used.
  return unused.empty() ? ColorTypes{random.Below(kCategoryColorCount)} : random.Pick(unused);
}

}  // namespace tandrel
