#pragma once

#include <string>
#include <string_view>

#include "liveops/leaderboard/card_data.h"

// The last answer for each board, kept in the settings store to stand in when the server gives none. A board
// goes by its country's name, or by `kGlobal`.
namespace tandrel::BoardCache {

inline constexpr std::string_view kGlobal = "global";

// Empty when there is no cache, or it can't be read.
CardDataList LoadCards(std::string_view country);
void SaveCards(const CardDataList& cards, std::string_view country);

// These change the player's entries on the global and the country board, and never add one.
void SetPlayerLevelForOffline(int level);
void SetOwnerName(const std::string& name);

}  // namespace tandrel::BoardCache
