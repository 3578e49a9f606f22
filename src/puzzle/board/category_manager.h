#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/color_helper.h"

namespace tandrel {

struct LevelData;

// Fills the level controller's category map, hands out the categories' colours and counts the completed ones.
class CategoryManager : public Component {
 public:
  CategoryManager();

  // Starts a level by counting the words of its word bank.
  void Init(const LevelData& level);
  // Counts one more word of the category.
  void UpdateCategoryDictionary(int categoryID);

  void IncreaseCompletedCategory() { ++completedCategoryCount; }
  int CompletedCategoryCount() const { return completedCategoryCount; }

 private:
  ColorTypes ChooseColor(int categoryID) const;
  ColorTypes GetRandomColor() const;

  std::vector<std::string> colorCodes;
  std::vector<ColorTypes> currentCategoryColors;
  int completedCategoryCount = 0;
};

}  // namespace tandrel
