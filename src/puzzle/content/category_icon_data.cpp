/*
 * Loads the table of category icons when it is first asked for, and keeps it for later lookups by
 * category number.
 */
#include "puzzle/content/category_icon_data.h"

#include "engine/core/json.h"
#include "engine/core/per_run.h"
#include "engine/core/resources.h"

namespace tandrel {
namespace {

PerRun<std::optional<CategoryIconData>> instance;

std::optional<CategoryIconData> Load() {
  const auto json = ParseJson(Resources::LoadText("CategoryIconData").value_or(""));
  std::vector<std::string> emoji;
  if (!json || !ReadField(*json, "icons", emoji)) return std::nullopt;

  CategoryIconData data;
  // An empty text still adds an entry. Skipping it would shift each later icon to the wrong
  // category.
  for (const std::string& text : emoji) data.icons.push_back(text.empty() ? Sprite{} : Sprite::Emoji(text));
  return data;
}

}  // namespace

const CategoryIconData* CategoryIconData::GetInstance() {
  std::optional<CategoryIconData>& loaded = *instance;
  // A failed load leaves this empty, so the next call tries again.
  if (!loaded) loaded = Load();
  return loaded ? &*loaded : nullptr;
}

Sprite CategoryIconData::IconOf(int categoryId) {
  const CategoryIconData* data = GetInstance();
  // With 3 icons, ids 0 to 2 are in range; -1 and 3 give an empty sprite.
  return data && categoryId >= 0 && categoryId < std::ssize(data->icons) ? data->icons[categoryId] : Sprite{};
}

}  // namespace tandrel
