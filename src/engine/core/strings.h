#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandrel {

// All text in the game is UTF-8. A malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);

// The same in every locale.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) {
  return Trim(text).empty();
}

// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

// For text that goes into HTML, or markup like it.
std::string EscapeHtml(std::string_view text);

// Each place where `piece` stands in the text as given, left to right, without looking again at what is put
// in.
void ReplaceAll(std::string& text, std::string_view piece, std::string_view by);

// The whole text, white space around it aside, as a decimal number that fits the type.
template <typename Number = int>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace tandrel
