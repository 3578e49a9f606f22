#pragma once

#include <string>
#include <vector>

#include "engine/draw/sprite.h"

namespace tandrel {

enum class ColorTypes;

struct CategoryMapGameData {
  int id = 0;
  // The level's words of this category, on the board and in the word bank.
  int count = 0;
  // The size of the stack that was merged last.
  int merged = 0;
  ColorTypes color{};
  Sprite icon{};
};

// The categories of the running level, in the order in which they were first seen.
class LevelCategories {
 public:
  void Add(CategoryMapGameData category) { categories.push_back(std::move(category)); }
  void Clear() { categories.clear(); }
  int Count() const { return static_cast<int>(categories.size()); }

  CategoryMapGameData* Find(int id);
  // Throws for a category that is not in the level.
  CategoryMapGameData& At(int id);

  // The goal as analytics reports it: {"12":{4},"15":{5}} and {"12":{"3/4"},"15":{"0/5"}}.
  std::string StartGoal() const;
  std::string ProgressGoal() const;

 private:
  std::vector<CategoryMapGameData> categories;
};

}  // namespace tandrel
