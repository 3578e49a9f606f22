#include "liveops/leaderboard/board_cache.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <map>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "foundation/stored_value.h"
#include "liveops/leaderboard/leaderboard_services.h"

namespace tandrel {

void ReadFields(const Json& json, CardData& card) {
  ReadField(json, "id", card.id);
  ReadField(json, "name", card.name);
  ReadField(json, "level", card.level);
  ReadField(json, "trophyCount", card.trophyCount);
  ReadField(json, "iq", card.iq);
}

namespace {

// The cards last read or written for each board, with the text they were read from. A board of 100 rows
// takes a good part of a millisecond to read, and its text changes only through this file.
struct ReadBoard {
  std::string text;
  CardDataList cards;
};

std::map<std::string, ReadBoard, std::less<>>& LastRead() {
  static std::map<std::string, ReadBoard, std::less<>> boards;
  return boards;
}

void Remember(std::string_view country, std::string text, const CardDataList& cards) {
  LastRead()[std::string(country)] = {std::move(text), cards};
}

std::array<std::string, 2> OwnBoards() {
  return {std::string(BoardCache::kGlobal), LeaderboardCountryService::GetCountry()};
}

template <typename Field>
CardDataList WithOwnField(CardDataList cards, Field CardData::* field, const Field& value) {
  const std::string ownId = LeaderboardIdService::GetLeaderboardId();
  for (CardData& card : cards) {
    if (card.id == ownId) card.*field = value;
  }
  return cards;
}

// Entries of one level keep their order.
void SortByLevel(CardDataList& cards) {
  for (auto next = cards.begin(); next != cards.end(); ++next) {
    const auto place =
        std::ranges::upper_bound(cards.begin(), next, next->level, std::greater(), &CardData::level);
    std::rotate(place, next, next + 1);
  }
}

// Writes the board back only when the change touched it. One that could not be read is written, so that it
// reads as empty from then on.
void Patch(std::string_view country, const std::function<void(CardDataList&)>& change) {
  const CardDataList cached = BoardCache::LoadCards(country);
  CardDataList cards = cached;
  change(cards);
  if (cached.empty() || cards != cached) BoardCache::SaveCards(cards, country);
}

}  // namespace

CardDataList BoardCache::LoadCards(std::string_view country) {
  std::string text = StoredText{country}.Get();
  const auto known = LastRead().find(country);
  if (known != LastRead().end() && known->second.text == text) return known->second.cards;

  CardDataList cards;
  if (!text.empty() && !ReadField(ParseJson(text).value_or(Json()), "cards", cards)) {
    Log::Warning("The cached leaderboard is unreadable: {}", country);
  }
  std::erase_if(cards, [](const CardData& card) { return card.id.empty(); });
  Remember(country, std::move(text), cards);
  return cards;
}

void BoardCache::SaveCards(const CardDataList& cards, std::string_view country) {
  // Written out directly: building a document of 100 rows first took a quarter of a millisecond.
  std::string text = R"({"cards":[)";
  for (const CardData& card : cards) {
    if (&card != cards.data()) text += ',';
    fmt::format_to(std::back_inserter(text), R"({{"id":{},"name":{},"level":{},"trophyCount":{},"iq":{}}})",
                   ToJsonText(Json(card.id)), ToJsonText(Json(card.name)), card.level, card.trophyCount,
                   card.iq);
  }
  text += "]}";
  StoredText{country}.Set(text);
  Remember(country, std::move(text), cards);
}

void BoardCache::SetPlayerLevelForOffline(int level) {
  for (const std::string& board : OwnBoards()) {
    Patch(board, [&](CardDataList& cards) {
      cards = WithOwnField(std::move(cards), &CardData::level, level);
      SortByLevel(cards);
    });
  }
}

void BoardCache::SetOwnerName(const std::string& name) {
  for (const std::string& board : OwnBoards()) {
    Patch(board, [&](CardDataList& cards) { cards = WithOwnField(std::move(cards), &CardData::name, name); });
  }
}

}  // namespace tandrel
