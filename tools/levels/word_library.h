#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "puzzle/content/category_data.h"
#include "puzzle/content/category_index.h"

namespace tandrel {

// By category id.
using CategorySet = std::bitset<CategoryIndex::kCount + 1>;

enum class Familiarity { Everyday, Common, Advanced };
inline constexpr int kFamiliarityCount = 3;

// All the categories, with their clashes resolved: one holds whichever side lists it, and a word also clashes
// with every other category that has the same word or is named so.
class WordLibrary {
 public:
  using Tiers = std::array<std::vector<int>, kFamiliarityCount>;

  // Reads the files afresh. Both throw `ContentError`.
  static WordLibrary Load();
  // The categories are those of ids 1, 2, 3 and so on.
  WordLibrary(std::vector<CategoryData> categories, Tiers tiers);

  int Count() const { return static_cast<int>(categories.size()); }
  bool Has(int id) const { return id >= 1 && id <= Count(); }
  const CategoryData& Category(int id) const { return categories.at(id - 1); }
  // Null for an unknown id.
  const WordData* FindWord(std::string_view wordId) const;
  // In the order in which a player should meet them.
  const std::vector<int>& Tier(Familiarity familiarity) const { return tiers[static_cast<int>(familiarity)]; }

  const CategorySet& ClashesOf(int id) const { return clashes.at(id - 1).ofCategory; }
  // The words of a category that have no second home in the company, the most familiar first.
  std::vector<std::string> FairWords(int id, const CategorySet& company) const;
  int CountFairWords(int id, const CategorySet& company) const;

 private:
  struct Clashes {
    CategorySet ofCategory;
    std::vector<CategorySet> ofWords;
  };

  CategorySet& ClashesOfWord(const WordData& word);
  void AddListedClashes(int id, const WordData* word);
  void AddSharedWords();

  std::vector<CategoryData> categories;
  Tiers tiers;
  std::vector<Clashes> clashes;
};

}  // namespace tandrel
