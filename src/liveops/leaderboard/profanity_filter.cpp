/*
 * Turns a name into the lower-case words a reader might see in it, then compares each with two
 * lists. Entries of `anywhere` match inside a reading, those of `whole` only the full reading. The
 * lists are loaded once, on the first call; if they can't be read, the error is logged and nothing
 * matches.
 */
#include "liveops/leaderboard/profanity_filter.h"

#include <algorithm>
#include <string>
#include <vector>

#include <re2/re2.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/strings.h"

namespace tandrel {
namespace {

constexpr std::string_view kResource = "BlockedWords";
// The letter that each digit from 0 to 9 can pass for.
constexpr std::string_view kLookalikes = "oizeasgtbg";

struct BlockedWords {
  // Parts of no ordinary word.
  std::vector<std::string> anywhere;
  // Bad on their own, or with a plural "s".
  std::vector<std::string> whole;
};

void ReadFields(const Json& json, BlockedWords& words) {
  ReadField(json, "anywhere", words.anywhere);
  ReadField(json, "whole", words.whole);
}

BlockedWords LoadBlockedWords() {
  const auto words = ParseRecord<BlockedWords>(Resources::LoadText(kResource).value_or(""));
  if (!words) Log::Error("Failed to load JSON file: {}", kResource);
  return words.value_or(BlockedWords{});
}

bool IsDigit(char character) {
  return character >= '0' && character <= '9';
}

std::string WithDigitsAsLetters(std::string word) {
  for (char& character : word) {
    // "h3llo" becomes "hello".
    if (IsDigit(character)) character = kLookalikes[character - '0'];
  }
  return word;
}

// The words that a reader might see in the name, in lower case.
std::vector<std::string> ReadingsOf(std::string_view name) {
  static const RE2 kSpacedOut(R"(\S(?: \S)+)");
  static const RE2 kPiece(R"((\p{Lu}?\p{Ll}+|\p{Lu}+))");

  std::string text(name);
  // "h e l l o" becomes "hello" before the split, which would leave single letters. One longer
  // word in the name prevents the joining.
  if (RE2::FullMatch(text, kSpacedOut)) std::erase(text, ' ');

  std::vector<std::string> readings;
  for (const std::string& word : Split(ToLower(text), ' ')) {
    // Plain numbers are left out, or "2005" would read as "zoos".
    if (!std::ranges::all_of(word, IsDigit)) readings.push_back(WithDigitsAsLetters(word));
  }
  re2::StringPiece rest(text);
  // Takes the text with its capitals, which mark where glued words begin: "BigCat7" adds "big" and
  // "cat".
  for (std::string piece; RE2::FindAndConsume(&rest, kPiece, &piece);) readings.push_back(ToLower(piece));
  return readings;
}

}  // namespace

bool ContainsProfanity(std::string_view name) {
  static const BlockedWords kBlocked = LoadBlockedWords();
  return std::ranges::any_of(ReadingsOf(name), [](const std::string& reading) {
    const auto isInside = [&](const std::string& bad) { return reading.find(bad) != std::string::npos; };
    // An entry "cat" would match "cat" and "cats", but not "catalog".
    const auto isWhole = [&](const std::string& bad) { return reading == bad || reading == bad + "s"; };
    return std::ranges::any_of(kBlocked.anywhere, isInside) || std::ranges::any_of(kBlocked.whole, isWhole);
  });
}

}  // namespace tandrel
