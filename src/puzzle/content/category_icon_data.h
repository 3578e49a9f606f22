#pragma once

#include <vector>

#include "engine/draw/sprite.h"

namespace tandrel {

struct CategoryIconData {
  // Null while the resource is absent.
  static const CategoryIconData* GetInstance();
  // No sprite for an id that has no icon.
  static Sprite IconOf(int categoryId);

  // By category id; entry 0 belongs to no category.
  std::vector<Sprite> icons;
};

}  // namespace tandrel
