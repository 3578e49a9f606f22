#pragma once

#include <string>

#include "engine/task/waits.h"
#include "services/documents/fire_store_user.h"

// Who the player is on the boards, and how the server hears of it. The tasks log a failure and end normally.
// An upload waits for the server only while the leaderboard lives, and fails without one.
namespace tandrel {

namespace LeaderboardIdService {
std::string GetLeaderboardId();
}  // namespace LeaderboardIdService

namespace LeaderboardCountryService {
// A display name; "Local" until a lookup has found one.
std::string GetCountry();
// Looks the country up, unless it is known.
Task<> SetCountryAsync();
}  // namespace LeaderboardCountryService

namespace LeaderboardLevelService {
// The player's record as the stored values have it now, at `level`.
Task<FireStoreUser> BuildPlayerRecord(int level);
// Uploads the player's record. When that fails, the level goes into the cached boards.
Task<> UpdatePlayerLevel(int level);
}  // namespace LeaderboardLevelService

namespace LeaderboardNameService {
// Empty until the player has chosen one.
std::string GetName();
// Uploads a record that carries a new name. When that fails, the next upload carries the name.
Task<> UpdatePlayerNameAsync(FireStoreUser record);
}  // namespace LeaderboardNameService

}  // namespace tandrel
