#include "liveops/leaderboard/card_data.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "services/documents/fire_store_user.h"

namespace tandrel {
namespace {

// More than a row has room for, so that a name that was cut still ends in an ellipsis.
constexpr std::size_t kMaxCharacters = 64;
constexpr std::size_t kMaxBytesPerCharacter = 4;

std::string ShortLine(std::string_view text) {
  std::u32string line =
      DecodeUtf8(text.substr(0, kMaxCharacters * kMaxBytesPerCharacter)).substr(0, kMaxCharacters);
  std::ranges::replace_if(line, [](char32_t character) { return character < U' '; }, U' ');
  return EncodeUtf8(line);
}

}  // namespace

CardData CardData::Of(const FireStoreUser& user) {
  return {.id = ShortLine(user.backendId),
          .name = ShortLine(user.nickName),
          .level = user.currentLevel,
          .trophyCount = user.currentTrophy,
          .iq = user.currentIQ};
}

}  // namespace tandrel
