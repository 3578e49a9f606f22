#pragma once

#include <string>

#include "engine/task/waits.h"

// Who the player is on the boards, and how the server hears of it. The tasks log a failure and end normally.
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
// Uploads the player's record. When that fails, the level goes into the cached boards.
Task<> UpdatePlayerLevel(int level, CancellationToken token = {});
}  // namespace LeaderboardLevelService

namespace LeaderboardNameService {
// Empty until the player has chosen one.
std::string GetName();
// Uploads the player's record. When that fails, the next upload carries the name.
Task<> UpdatePlayerNameAsync();
}  // namespace LeaderboardNameService

}  // namespace tandrel
