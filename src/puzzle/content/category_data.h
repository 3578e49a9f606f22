#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tandrel {

struct WordData {
  // The category's id, "_" and a suffix: "12_3".
  std::string wordId;
  std::string word;
  // Ids of the words and categories that must not share a level with this word.
  std::vector<std::string> incompatibleWith;
};

struct CategoryData {
  // Null when the category has no such word.
  const WordData* FindWord(std::string_view wordId) const;

  std::string categoryId;
  // The name that players see.
  std::string category;
  // Ids of the words and categories that must not share a level with this category.
  std::vector<std::string> incompatibleWith;
  // The most familiar first.
  std::vector<WordData> words;
};

void ReadFields(const nlohmann::json& json, WordData& word);
void ReadFields(const nlohmann::json& json, CategoryData& category);

// The text before the first "_".
std::string CategoryIdOf(std::string_view wordId);
// The same as a number, or 0 where it is none.
int CategoryNumberOf(std::string_view wordId);

}  // namespace tandrel
