/*
 * Loads the categories and their familiarity tiers, checks them, and works out which categories
 * each word clashes with. The constructor first validates every id and makes an empty clash record
 * for each category, then enters the listed clashes, then those that come from shared words. After
 * that the queries only compare sets. Category `id` is at index `id - 1` in both `categories` and
 * `clashes`, and a word has the same index in its category and in `ofWords`.
 */
#include "levels/word_library.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"
#include "levels/content_files.h"
#include "puzzle/content/data_loader.h"

namespace tandrel {
namespace {

constexpr const char* kTiersResource = "GeneratedLevels/familiarity";
constexpr const char* kTierKeys[kFamiliarityCount] = {"everyday", "common", "advanced"};

ContentError CategoryError(int id, const std::string& reason) {
  return {*CategoryIndex::ResourceName(id), reason};
}

WordLibrary::Tiers LoadTiers() {
  // A missing or malformed file becomes an empty value here instead of an error of its own.
  const Json json = ParseJson(Resources::LoadText(kTiersResource).value_or("")).value_or(Json());
  WordLibrary::Tiers tiers;
  std::vector<int> listed;
  for (int tier = 0; tier < kFamiliarityCount; ++tier) {
    ReadField(json, kTierKeys[tier], tiers[tier]);
    listed.insert(listed.end(), tiers[tier].begin(), tiers[tier].end());
  }
  for (int id = 1; id <= CategoryIndex::kCount; ++id) {
    // Erasing returns how many copies there were: 0 means the category is missing, 2 that it is
    // listed twice. Whatever is left after the loop is no category's id.
    if (std::erase(listed, id) != 1)
      throw ContentError(kTiersResource, fmt::format("list category {} once", id));
  }
  if (!listed.empty()) throw ContentError(kTiersResource, fmt::format("{} is no category", listed.front()));
  return tiers;
}

}  // namespace

WordLibrary WordLibrary::Load() {
  std::vector<CategoryData> categories;
  for (int id = 1; id <= CategoryIndex::kCount; ++id) {
    categories.push_back(DataLoader::GetCategoryDataForEditor(std::to_string(id)));
  }
  return {std::move(categories), LoadTiers()};
}

WordLibrary::WordLibrary(std::vector<CategoryData> allCategories, Tiers tiers)
    : categories(std::move(allCategories)), tiers(std::move(tiers)) {
  for (int id = 1; id <= Count(); ++id) {
    const CategoryData& category = Category(id);
    // Categories are found by position, so the id in the data has to agree with it.
    if (category.categoryId != std::to_string(id)) {
      throw CategoryError(id, fmt::format("it is absent, not JSON, or its category_id is not \"{}\"", id));
    }
    for (const WordData& word : category.words) {
      // The prefix lets a word id lead back to its category. When two words share an id, the
      // lookup finds the same one for both, and the other fails the address comparison.
      if (!word.wordId.starts_with(category.categoryId + "_") || category.FindWord(word.wordId) != &word) {
        throw CategoryError(id, fmt::format("the word id \"{}\" is malformed or used twice", word.wordId));
      }
    }
    clashes.push_back({{}, std::vector<CategorySet>(category.words.size())});
  }

  // A separate loop, because a list may name a category with a higher id, whose record has to
  // exist by then.
  for (int id = 1; id <= Count(); ++id) {
    AddListedClashes(id, nullptr);
    for (const WordData& word : Category(id).words) AddListedClashes(id, &word);
  }
  AddSharedWords();
}

const WordData* WordLibrary::FindWord(std::string_view wordId) const {
  const int id = CategoryNumberOf(wordId);
  return Has(id) ? Category(id).FindWord(wordId) : nullptr;
}

// A word's own category is never in its clash set, so `company` may include `id`.
std::vector<std::string> WordLibrary::FairWords(int id, const CategorySet& company) const {
  std::vector<std::string> ids;
  const auto& words = Category(id).words;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if ((clashes[id - 1].ofWords[i] & company).none()) ids.push_back(words[i].wordId);
  }
  return ids;
}

int WordLibrary::CountFairWords(int id, const CategorySet& company) const {
  return static_cast<int>(std::ranges::count_if(clashes[id - 1].ofWords,
                                                [&](const auto& homes) { return (homes & company).none(); }));
}

// `word` must be the library's own object and not a copy, as its address gives the index.
CategorySet& WordLibrary::ClashesOfWord(const WordData& word) {
  const int id = CategoryNumberOf(word.wordId);
  return clashes[id - 1].ofWords[&word - Category(id).words.data()];
}

// Reads the list of a word, or with none that of the category itself.
void WordLibrary::AddListedClashes(int id, const WordData* word) {
  // An entry is a category id or a word id, and both give a category number; only an exact match
  // with the category's id makes it the former.
  for (const std::string_view entry : word ? word->incompatibleWith : Category(id).incompatibleWith) {
    const int other = CategoryNumberOf(entry);
    const bool isCategory = Has(other) && entry == Category(other).categoryId;
    const WordData* otherWord = isCategory ? nullptr : FindWord(entry);
    if (other == id || (!isCategory && !otherWord)) {
      throw CategoryError(id, fmt::format("the clash \"{}\" names no other category or word of one", entry));
    }

    // A clash that involves a word is stored with words only: if category 3 lists the word "7_2",
    // that word gains 3, and neither category's own set changes. Two words that clash each gain
    // the other's category.
    if (otherWord) ClashesOfWord(*otherWord).set(id);
    if (word) ClashesOfWord(*word).set(other);
    if (!word && !otherWord) {
      clashes[id - 1].ofCategory.set(other);
      clashes[other - 1].ofCategory.set(id);
    }
  }
}

void WordLibrary::AddSharedWords() {
  // Needs a full pass before any set is read. If categories 5 and 9 both have "Rose" and category
  // 12 is called that, the entry is {5, 9, 12}, and the word in 5 gains 9 and 12. Upper case makes
  // spellings such as "rose" and "Rose" meet.
  std::map<std::string, CategorySet> homes;
  for (int id = 1; id <= Count(); ++id) {
    homes[ToUpper(Category(id).category)].set(id);
    for (const WordData& word : Category(id).words) homes[ToUpper(word.word)].set(id);
  }
  for (int id = 1; id <= Count(); ++id) {
    for (const WordData& word : Category(id).words)
      (ClashesOfWord(word) |= homes[ToUpper(word.word)]).reset(id);
  }
}

}  // namespace tandrel
