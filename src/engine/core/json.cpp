/*
 * Parses text into JSON and reads single values out of it with a type check; a failed read leaves
 * the caller's value as it was.
 */
#include "engine/core/json.h"

#include <limits>

namespace tandrel {
namespace {

constexpr int kMaxDepth = 64;

// Runs before the parser and counts open brackets outside strings. Malformed text may take the
// depth below zero, but the parser then rejects it.
bool IsTooDeep(std::string_view text) {
  int depth = 0;
  bool isInString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char letter = text[i];
    if (letter == '"') {
      isInString = !isInString;
    } else if (isInString) {
      // Skips the escaped character, so that \" does not end the string.
      if (letter == '\\') ++i;
    } else if (letter == '[' || letter == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (letter == ']' || letter == '}') {
      --depth;
    }
  }
  return false;
}

template <typename Number>
bool ReadNumber(const Json& json, Number& value) {
  if (!json.is_number()) return false;
  const auto number = json.get<double>();
  // Compared as a double, because casting a number that does not fit is undefined. For an int, 3e9
  // is refused and 3.9 becomes 3.
  if (number < std::numeric_limits<Number>::lowest() || number > std::numeric_limits<Number>::max())
    return false;
  value = static_cast<Number>(number);
  return true;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
  if (IsTooDeep(text)) return std::nullopt;
  Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(json));
}

bool ReadJson(const Json& json, bool& value) {
  if (json.is_boolean()) json.get_to(value);
  return json.is_boolean();
}

bool ReadJson(const Json& json, int& value) {
  return ReadNumber(json, value);
}

bool ReadJson(const Json& json, float& value) {
  return ReadNumber(json, value);
}

bool ReadJson(const Json& json, std::string& value) {
  if (json.is_string()) json.get_to(value);
  return json.is_string();
}

}  // namespace tandrel
