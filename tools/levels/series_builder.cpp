/*
 * Makes a series in two separate steps: DesignTemplates lays out boards with numbered slots, and
 * BuildLevels loads such templates and fills them with words. Both go through the levels in
 * ascending order, because each layout is designed with the previous ones at hand and each filled
 * level changes what CategoryQueue offers to the next. Random choices come from a source made from
 * the seed and the template id.
 */
#include "levels/series_builder.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "levels/level_generator.h"

namespace tandrel {
namespace {

// A category that clashes with more than this many is broad ("Hard Things"). It comes up half as often, and
// only in small levels.
constexpr std::size_t kBroadClashes = 300;
constexpr int kMaxCategoriesWithBroad = 5;
constexpr int kMaxAdvancedInLevel = 2;

// Each level has a source of its own, so that a change to one does not shift the numbers of the next.
Random SourceFor(std::uint64_t seed, int templateId) {
  // The seed is scrambled before the id is added, or seed 1 with id 3 would equal seed 2 with id
  // 2. The second step keeps neighbouring ids from starting at neighbouring states.
  return Random(Random(Random(seed).Next() + templateId).Next());
}

CategorySet CategoriesOf(const LevelData& level) {
  CategorySet categories;
  for (const std::string& id : WordIdsOf(level)) {
    const int category = CategoryNumberOf(id);
    // Passes over empty cells and template slots, so an unfilled template yields only the
    // categories of words already set in it.
    if (category > 0 && category <= CategoryIndex::kCount) categories.set(category);
  }
  return categories;
}

// Both ends are included and absent numbers are skipped, so a range may reach beyond the series.
CategorySet CategoriesBetween(const Levels& levels, int first, int last) {
  CategorySet categories;
  for (auto at = levels.lower_bound(first); at != levels.upper_bound(last); ++at)
    categories |= CategoriesOf(at->second);
  return categories;
}

// Says whose turn it is: each category falls due again a period after its last use.
class CategoryQueue {
 public:
  CategoryQueue(const LevelSeries& series, const WordLibrary& library) {
    for (int tier = 0; tier < kFamiliarityCount; ++tier) {
      const auto familiarity = static_cast<Familiarity>(tier);
      const Rotation& rotation = series.rotations[tier];
      const std::vector<int>& ids = library.Tier(familiarity);
      for (int i = 0; i < std::ssize(ids); ++i) {
        // Spreads the first turns evenly: with `opensAt` 10, `allSeenBy` 50 and four categories,
        // they fall due at 10, 20, 30 and 40.
        const int due =
            rotation.opensAt + (rotation.allSeenBy - rotation.opensAt) * i / static_cast<int>(ids.size());
        entries.push_back(
            {ids[i], familiarity, library.ClashesOf(ids[i]).count() > kBroadClashes, rotation, due});
      }
    }
  }

  // The longest overdue come first, with the id to settle ties. Categories not yet due stay in the
  // list, further back, except the advanced ones.
  std::vector<int> Candidates(int level, int categoryCount) {
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.due, entry.id); });
    std::vector<int> ids;
    int advanced = 0;
    for (const Entry& entry : entries) {
      if (level < entry.rotation.opensAt || (entry.isBroad && categoryCount > kMaxCategoriesWithBroad))
        continue;
      // The count goes up only for advanced categories that are due, so those still resting don't
      // use up the places.
      if (entry.familiarity == Familiarity::Advanced &&
          (entry.due > level || ++advanced > kMaxAdvancedInLevel)) {
        continue;
      }
      ids.push_back(entry.id);
    }
    return ids;
  }

  void MarkUsed(const CategorySet& used, int level, Random& random) {
    for (Entry& entry : entries) {
      if (!used[entry.id]) continue;
      const Rotation& rotation = entry.rotation;
      // The next turn varies by a quarter either way, so that categories used together drift
      // apart: a period of 40 gives 30 to 50 levels, and 60 to 100 for a broad category.
      const int period =
          (level <= rotation.allSeenBy ? rotation.earlyPeriod : rotation.period) * (entry.isBroad ? 2 : 1);
      entry.due = level + random.Between(period * 3 / 4, period * 5 / 4);
    }
  }

 private:
  struct Entry {
    int id;
    Familiarity familiarity;
    bool isBroad;
    Rotation rotation;
    int due;
  };
  std::vector<Entry> entries;
};

LevelData TemplateOf(const Layout& layout) {
  LevelData level;
  for (const int slot : layout.cells) level.data.push_back(std::to_string(slot));
  for (const int slot : layout.bank) level.properties.inventory.push_back(std::to_string(slot));
  return level;
}

}  // namespace

Levels DesignTemplates(const LevelSeries& series, std::uint64_t seed) {
  Levels templates;
  std::vector<Layout> designed;
  // The tutorial's layout only joins the ones that new designs are given; it is not among the
  // returned templates.
  if (series.first == 0)
    designed.push_back(Layout::Of(LevelGenerator::LoadTemplate(series.templateOffset)).Anonymous());

  for (int number = 1; number <= series.last; ++number) {
    const int id = series.templateOffset + number;
    Random random = SourceFor(seed, id);
    designed.push_back(DesignLayout(series.plan(number, random), designed, random));

    LevelData& level = templates[id] = TemplateOf(designed.back());
    level.properties.levelName = fmt::format("{}_{}", series.name, number);
    if (series.isTimed) level.properties.time = GenerousSeconds(static_cast<int>(WordIdsOf(level).size()));
  }
  return templates;
}

Levels BuildLevels(const LevelSeries& series, const WordLibrary& library, const Levels& earlier,
                   std::uint64_t seed) {
  // All templates are loaded before any is filled, since each level also looks at the ones ahead.
  Levels templates;
  for (int number = series.first; number <= series.last; ++number) {
    templates[number] = LevelGenerator::LoadTemplate(series.templateOffset + number);
  }

  Levels levels;
  CategoryQueue queue(series, library);
  for (const auto& [number, levelTemplate] : templates) {
    LevelGenerator::Wishes wishes;
    wishes.candidates = queue.Candidates(number, Layout::Of(levelTemplate).CountCategories());
    // Keeps a category from returning within `kCategoryRest` levels, looking back at levels just
    // filled and ahead at words already set in templates.
    wishes.barred = CategoriesBetween(levels, number - kCategoryRest, number - 1) |
                    CategoriesBetween(templates, number + 1, number + kCategoryRest);
    // Later levels mostly keep their earlier words, so what they use soon is not offered here as
    // new.
    const CategorySet comingUp = CategoriesBetween(earlier, number + 1, number + kCategoryRest);
    std::erase_if(wishes.candidates, [&](int id) { return comingUp[id]; });
    wishes.spareWords = series.spareWords(number);
    if (earlier.contains(number)) wishes.earlier = earlier.at(number);

    const int id = series.templateOffset + number;
    Random random = SourceFor(seed, id);
    levels[number] = LevelGenerator::FillTemplate(id, levelTemplate, library, wishes, random);
    // Must come before the next call of Candidates, or the same categories would head the list
    // again. It reads the finished level, so words kept from an earlier one count too.
    queue.MarkUsed(CategoriesOf(levels[number]), number, random);
  }
  return levels;
}

}  // namespace tandrel
