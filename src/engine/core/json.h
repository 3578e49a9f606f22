#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// Reads plain records from JSON that may come from anywhere. An unknown key is ignored, and a value that is
// missing or of the wrong type leaves the default. A record takes part by declaring, in its own namespace:
//
//   void ReadFields(const Json& json, WordData& word) { ReadField(json, "word_id", word.wordId); }
//
// This header is slow to compile: include it from source files only.
namespace tandrel {

using Json = nlohmann::json;

// None for text that is not JSON, or is nested so deeply that copying or printing it could exhaust the stack.
std::optional<Json> ParseJson(std::string_view text);

// Compact, with U+FFFD for malformed text. A braced list keeps its order.
template <typename AnyJson = nlohmann::ordered_json>
std::string ToJsonText(const AnyJson& value) {
  return value.dump(-1, ' ', false, AnyJson::error_handler_t::replace);
}

// Each tells whether the value had the right type. A number must fit, and loses its fraction as an int.
bool ReadJson(const Json& json, bool& value);
bool ReadJson(const Json& json, int& value);
bool ReadJson(const Json& json, float& value);
bool ReadJson(const Json& json, std::string& value);

template <typename Record>
  requires requires(const Json& json, Record& record) { ReadFields(json, record); }
bool ReadJson(const Json& json, Record& record) {
  if (!json.is_object()) return false;
  ReadFields(json, record);
  return true;
}

// An element of the wrong type keeps its place, as a default.
template <typename T>
bool ReadJson(const Json& json, std::vector<T>& list) {
  if (!json.is_array()) return false;
  list.clear();
  list.reserve(json.size());
  for (const Json& element : json) {
    T value{};
    ReadJson(element, value);
    list.push_back(std::move(value));
  }
  return true;
}

template <typename T>
bool ReadField(const Json& object, std::string_view key, T& value) {
  const auto field = object.find(key);
  return field != object.end() && ReadJson(*field, value);
}

// None unless the text is JSON of the right kind: an object for a record, an array for a list.
template <typename T>
std::optional<T> ParseRecord(std::string_view text) {
  const auto json = ParseJson(text);
  T record{};
  if (!json || !ReadJson(*json, record)) return std::nullopt;
  return record;
}

}  // namespace tandrel
