/*
 * Checks a typed nickname step by step and returns the message of the first rule it breaks.
 * Lengths are counted in code points, not bytes, so that Turkish letters count once. The profanity
 * check comes last, on names that have passed the rest.
 */
#include "liveops/leaderboard/nickname_rules.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <re2/re2.h>

#include "engine/core/strings.h"
#include "liveops/leaderboard/profanity_filter.h"

namespace tandrel {
namespace {

constexpr int kMinLetters = 3;
constexpr int kMaxCharacters = 15;
constexpr const char* kTooShort = "Type at least three characters";
constexpr const char* kTooLong = "Type Not more than fifteen characters";
constexpr const char* kInvalid = "Name is invalid";

// Unicode's white space: tabs and line breaks, the spaces of every width, and the no-break spaces.
bool IsWhiteSpace(char32_t codePoint) {
  switch (codePoint) {
    case U'\u0085':
    case U'\u00A0':
    case U'\u1680':
    case U'\u2028':
    case U'\u2029':
    case U'\u202F':
    case U'\u205F':
    case U'\u3000':
      return true;
    default:
      return (codePoint >= U'\t' && codePoint <= U'\r') || codePoint == U' ' ||
             (codePoint >= U'\u2000' && codePoint <= U'\u200A');
  }
}

bool IsBlankName(std::u32string_view codePoints) {
  return std::ranges::all_of(codePoints, IsWhiteSpace);
}

}  // namespace

void PrepareNicknameRules() {
  // The word list is read at its first use, which takes a few milliseconds.
  ContainsProfanity("warmup");
}

std::optional<std::string> FindNicknameProblem(const std::string& name) {
  // Words of letters and digits with exactly one space between them; a space at either end fails.
  static const RE2 kWords("[a-zA-Z0-9ğüşöçıİĞÜŞÖÇ]+(?: [a-zA-Z0-9ğüşöçıİĞÜŞÖÇ]+)*");

  const std::u32string codePoints = DecodeUtf8(name);
  // Must precede the pattern, which would call an empty name invalid instead of too short.
  if (IsBlankName(codePoints)) return kTooShort;
  if (!RE2::FullMatch(name, kWords)) return kInvalid;
  const auto characters = std::ssize(codePoints);
  // Spaces don't count towards the minimum but do towards the maximum: "A b" has two letters and
  // is too short.
  if (characters - std::ranges::count(name, ' ') < kMinLetters) return kTooShort;
  if (characters > kMaxCharacters) return kTooLong;
  if (ContainsProfanity(name)) return kInvalid;
  return std::nullopt;
}

}  // namespace tandrel
