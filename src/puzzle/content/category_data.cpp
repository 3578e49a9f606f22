#include "puzzle/content/category_data.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/strings.h"

namespace tandrel {

const WordData* CategoryData::FindWord(std::string_view wordId) const {
  const auto found = std::ranges::find(words, wordId, &WordData::wordId);
  return found == words.end() ? nullptr : &*found;
}

void ReadFields(const Json& json, WordData& word) {
  ReadField(json, "word_id", word.wordId);
  ReadField(json, "word", word.word);
  ReadField(json, "incompatible_with", word.incompatibleWith);
}

void ReadFields(const Json& json, CategoryData& category) {
  ReadField(json, "category_id", category.categoryId);
  ReadField(json, "category", category.category);
  ReadField(json, "incompatible_with", category.incompatibleWith);
  ReadField(json, "words", category.words);
}

std::string CategoryIdOf(std::string_view wordId) {
  return std::string(wordId.substr(0, wordId.find('_')));
}

int CategoryNumberOf(std::string_view wordId) {
  return ParseNumber(CategoryIdOf(wordId)).value_or(0);
}

}  // namespace tandrel
