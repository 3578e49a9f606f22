#include "puzzle/board/category_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/reference_holder.h"
#include "puzzle/content/category_data.h"
#include "puzzle/content/category_icon_data.h"
#include "puzzle/content/level_data.h"
#include "puzzle/hearts/health_controller.h"
#include "puzzle/level/game_manager.h"
#include "services/firebase_manager.h"
#include "services/remote_config.h"

namespace tandrel {
namespace {

// The category colours, in the order of `ColorTypes`.
constexpr std::array<std::string_view, 9> kColorNames{"Orange",  "Green",  "Pink",  "Blue", "Purple",
                                                      "SkyBlue", "Yellow", "Brown", "Red"};

ColorTypes ColorNamed(std::string_view name) {
  const auto match = std::ranges::find(kColorNames, name);
  return match == kColorNames.end() ? ColorTypes::Orange
                                    : static_cast<ColorTypes>(match - kColorNames.begin());
}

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

ColorTypes CategoryManager::ChooseColor(int categoryID) const {
  for (const std::string& code : colorCodes) {
    const std::vector<std::string> parts = Split(code, '_');
    if (parts.size() > 1 && ParseNumber(parts[0]) == categoryID) return ColorNamed(parts[1]);
  }
  Log::Info("NEW COLOR FOR CATEGORY");
  return GetRandomColor();
}

ColorTypes CategoryManager::GetRandomColor() const {
  std::vector<ColorTypes> unused;
  for (const std::string_view name : kColorNames) {
    if (std::ranges::count(currentCategoryColors, ColorNamed(name)) == 0) unused.push_back(ColorNamed(name));
  }
  return unused.empty() ? ColorNamed(Random::Shared().Pick(kColorNames)) : Random::Shared().Pick(unused);
}

void CategoryManager::OnCategoryCompleted(const TileController& stack) {
  ++completedCategoryCount;
  if (FirebaseManager::Instance()->RemoteConfig().addHeartActive)
    HealthController::Instance()->EarnHeart(stack);
}

}  // namespace tandrel
