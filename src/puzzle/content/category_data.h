#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tandrel {

// Ids of words and categories, in one block of text. Most ids are two or three characters long and a category
// lists dozens of them, so a string for each would take several times the memory.
class IdList {
 public:
  class Iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const IdList* list, std::size_t index) : list(list), index(index) {}
    std::string_view operator*() const { return (*list)[index]; }
    std::string_view operator[](difference_type offset) const { return *(*this + offset); }
    Iterator& operator++() { return *this += 1; }
    Iterator operator++(int) { return std::exchange(*this, *this + 1); }
    Iterator& operator--() { return *this -= 1; }
    Iterator operator--(int) { return std::exchange(*this, *this - 1); }
    Iterator& operator+=(difference_type offset) {
      index = static_cast<std::size_t>(static_cast<difference_type>(index) + offset);
      return *this;
    }
    Iterator& operator-=(difference_type offset) { return *this += -offset; }
    friend Iterator operator+(Iterator at, difference_type offset) { return at += offset; }
    friend Iterator operator+(difference_type offset, Iterator at) { return at += offset; }
    friend Iterator operator-(Iterator at, difference_type offset) { return at -= offset; }
    friend difference_type operator-(const Iterator& end, const Iterator& start) {
      return static_cast<difference_type>(end.index) - static_cast<difference_type>(start.index);
    }
    friend bool operator==(const Iterator& left, const Iterator& right) { return left.index == right.index; }
    friend auto operator<=>(const Iterator& left, const Iterator& right) {
      return left.index <=> right.index;
    }

   private:
    const IdList* list = nullptr;
    std::size_t index = 0;
  };

  using value_type = std::string_view;
  using const_iterator = Iterator;

  IdList() = default;
  IdList(std::initializer_list<std::string_view> ids);

  void Add(std::string_view id);
  void Clear();
  std::size_t Size() const { return ends.size(); }
  bool IsEmpty() const { return ends.empty(); }
  std::string_view operator[](std::size_t index) const;
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, Size()}; }
  bool operator==(const IdList& other) const = default;

 private:
  std::string text;
  // Where each id ends in `text`.
  std::vector<std::uint32_t> ends;
};

struct WordData {
  // The category's id, "_" and a suffix: "12_3".
  std::string wordId;
  std::string word;
  // Ids of the words and categories that must not share a level with this word.
  IdList incompatibleWith;
  // Carried with the word, and shown nowhere.
  std::string description;
};

struct CategoryData {
  // Null when the category has no such word.
  const WordData* FindWord(std::string_view wordId) const;

  std::string categoryId;
  // The name that players see.
  std::string category;
  // Ids of the words and categories that must not share a level with this category.
  IdList incompatibleWith;
  // Carried with the category, and read nowhere.
  std::string imageId;
  // The most familiar first.
  std::vector<WordData> words;
};

// An element that is not text keeps its place, as an empty id.
bool ReadJson(const nlohmann::json& json, IdList& list);
void ReadFields(const nlohmann::json& json, WordData& word);
void ReadFields(const nlohmann::json& json, CategoryData& category);

// The text before the first "_".
std::string CategoryIdOf(std::string_view wordId);
// The same as a number, or 0 where it is none.
int CategoryNumberOf(std::string_view wordId);

}  // namespace tandrel
