#include "liveops/leaderboard/nickname_rules.h"

#include <algorithm>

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

}  // namespace

void PrepareNicknameRules() {
  // The patterns are compiled, and the word list read, at their first use, which takes a few milliseconds.
  FindNicknameProblem("Warm Up 42");
}

std::optional<std::string> FindNicknameProblem(const std::string& name) {
  static const RE2 kWords("[a-zA-Z0-9ğüşöçıİĞÜŞÖÇ]+(?: [a-zA-Z0-9ğüşöçıİĞÜŞÖÇ]+)*");

  if (IsBlank(name)) return kTooShort;
  if (!RE2::FullMatch(name, kWords)) return kInvalid;
  const auto characters = std::ssize(DecodeUtf8(name));
  if (characters - std::ranges::count(name, ' ') < kMinLetters) return kTooShort;
  if (characters > kMaxCharacters) return kTooLong;
  if (ContainsProfanity(name)) return kInvalid;
  return std::nullopt;
}

}  // namespace tandrel
