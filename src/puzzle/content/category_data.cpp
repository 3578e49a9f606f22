/*
 * Stores ids packed in one text, reads words and categories from JSON, and takes the category out
 * of a word's id. An IdList keeps only the end of each id, and each id starts where the one before
 * it ends.
 */
#include "puzzle/content/category_data.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/strings.h"

namespace tandrel {

IdList::IdList(std::initializer_list<std::string_view> ids) {
  for (const std::string_view id : ids) Add(id);
}

// May move the text, so views taken from the list earlier must not be used afterwards.
void IdList::Add(std::string_view id) {
  text += id;
  ends.push_back(static_cast<std::uint32_t>(text.size()));
}

void IdList::Clear() {
  text.clear();
  ends.clear();
}

// After adding "12" and "3", the text is "123" and the ends are 2 and 3, so index 1 gives one
// character from position 2: "3". The index must be below Size().
std::string_view IdList::operator[](std::size_t index) const {
  const std::uint32_t start = index == 0 ? 0 : ends[index - 1];
  return std::string_view(text).substr(start, ends[index] - start);
}

bool ReadJson(const Json& json, IdList& list) {
  // Anything but an array leaves the list as it was.
  if (!json.is_array()) return false;
  list.Clear();
  for (const Json& element : json) {
    const auto* id = element.get_ptr<const std::string*>();
    list.Add(id ? std::string_view(*id) : std::string_view());
  }
  return true;
}

// The pointer leads into `words`, so it lasts only as long as that list is unchanged.
const WordData* CategoryData::FindWord(std::string_view wordId) const {
  const auto found = std::ranges::find(words, wordId, &WordData::wordId);
  return found == words.end() ? nullptr : &*found;
}

void ReadFields(const Json& json, WordData& word) {
  ReadField(json, "word_id", word.wordId);
  ReadField(json, "word", word.word);
  ReadField(json, "incompatible_with", word.incompatibleWith);
  ReadField(json, "description", word.description);
}

void ReadFields(const Json& json, CategoryData& category) {
  ReadField(json, "category_id", category.categoryId);
  ReadField(json, "category", category.category);
  ReadField(json, "incompatible_with", category.incompatibleWith);
  ReadField(json, "image_id", category.imageId);
  ReadField(json, "words", category.words);
}

std::string CategoryIdOf(std::string_view wordId) {
  // "12_3" gives "12". Without a "_", find returns npos and the whole text is the category.
  return std::string(wordId.substr(0, wordId.find('_')));
}

int CategoryNumberOf(std::string_view wordId) {
  return ParseNumber(CategoryIdOf(wordId)).value_or(0);
}

}  // namespace tandrel
