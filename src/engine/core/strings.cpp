/*
 * Converts, trims, splits and escapes UTF-8 text without keeping any state. Mapping case through
 * utf8proc means decoding to code points, mapping each and encoding again. The other functions
 * work on bytes, which suits ASCII marks because in UTF-8 an ASCII byte is never part of a longer
 * character.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <array>

#include <utf8proc.h>

namespace tandrel {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;

std::string MapCodePoints(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  std::u32string codePoints = DecodeUtf8(text);
  for (char32_t& codePoint : codePoints) {
    codePoint = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(codePoint)));
  }
  return EncodeUtf8(codePoints);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) {
    utf8proc_int32_t codePoint = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                         static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    codePoints += length > 0 ? static_cast<char32_t>(codePoint) : kReplacementCharacter;
    // A malformed byte is passed over singly, so the loop moves on and the text behind it still
    // decodes.
    text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
  }
  return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    // The length is 0 for a value past U+10FFFF, which then adds nothing.
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes.data());
    text.append(bytes.begin(), bytes.begin() + length);
  }
  return text;
}

std::string ToUpper(std::string_view text) {
  return MapCodePoints(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
  // One byte of 0x80 or more sends the whole text through utf8proc; otherwise letters map byte for
  // byte, with no decoding.
  if (std::ranges::all_of(text, [](char letter) { return static_cast<unsigned char>(letter) < 0x80; })) {
    std::string lowered(text);
    for (char& letter : lowered) {
      if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lowered;
  }
  return MapCodePoints(text, utf8proc_tolower);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  // For "  ab " the first is 2 and the last 3, so 3 - 2 + 1 = 2 bytes remain. The view points into
  // the caller's text.
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const std::size_t end = text.find(separator);
    // With no separator left, `end` is npos and the piece is the whole rest: "a,,b" gives "a", ""
    // and "b".
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string EscapeHtml(std::string_view text) {
  std::string html;
  for (const char c : text) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

void ReplaceAll(std::string& text, std::string_view piece, std::string_view by) {
  // An empty piece would be found at every position, and the loop would not end.
  if (piece.empty()) return;
  // The search resumes behind the inserted text, so replacing "a" by "aa" ends. Neither view may
  // point into `text`, which changes underneath them.
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + by.size())) {
    text.replace(at, piece.size(), by);
  }
}

}  // namespace tandrel
