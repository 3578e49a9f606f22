/*
 * Reads the player's identity, country and name from stored values and sends the player's record
 * to the server. Level and name uploads share one path, which waits under the leaderboard's
 * cancellation token. Ordinary upload failures are logged and end there, while a cancellation is
 * logged and then passed on to the awaiting task.
 */
#include "liveops/leaderboard/leaderboard_services.h"

#include "engine/core/log.h"
#include "foundation/new_install_manager.h"
#include "foundation/persistence_manager.h"
#include "liveops/leaderboard/board_cache.h"
#include "liveops/leaderboard/country_data_catalog.h"
#include "liveops/leaderboard/leaderboard_manager.h"
#include "platform/country/country_lookup.h"
#include "platform/platform.h"
#include "services/analytics/menu_events.h"
#include "services/firebase_manager.h"

namespace tandrel {
namespace {

constexpr const char* kLeaderboardClosed = "the leaderboard was closed";

Task<> UploadPlayerRecord(FireStoreUser record) {
  // Without a leaderboard there is no token to wait under, so this fails before anything is sent.
  const auto leaderboard = LeaderboardManager::Instance();
  if (!leaderboard) throw ServiceError(kLeaderboardClosed);
  co_await FirebaseManager::Instance()->UpdateUserData(std::move(record),
                                                       leaderboard->GetCancellationToken());
  // Set only after an upload that did not throw. SetCountryAsync then no longer sends its login
  // event.
  FirebaseManager::kFirstLoginDone.Set(1);
}

void PatchLevelForOffline(int level, std::string_view error) {
  Log::Warning("Error updating player level... {}", error);
  BoardCache::SetPlayerLevelForOffline(level);
}

}  // namespace

std::string LeaderboardIdService::GetLeaderboardId() {
  return NewInstallManager::GetBackendId();
}

std::string LeaderboardCountryService::GetCountry() {
  const std::string country = PersistenceManager::UserCountry.Get();
  return country.empty() ? std::string(CountryDataCatalog::kUnknownCountry) : country;
}

Task<> LeaderboardCountryService::SetCountryAsync() {
  // A country once found is kept. While it is unknown, each refresh looks again.
  if (GetCountry() != CountryDataCatalog::kUnknownCountry) co_return;
  try {
    const std::string code = co_await Platform::Current().country->FindCountryCode();
    // An empty code leaves the stored country as it was, so a later call can still find it.
    if (!code.empty()) {
      PersistenceManager::UserCountry.Set(std::string(CountryDataCatalog::GetCountryName(code)));
      Log::Info("Setting leaderboard name was successful");
    }
    // Runs even when no code was found, but not when the lookup throws.
    if (FirebaseManager::kFirstLoginDone.Get() == 0) {
      FirebaseManager::SendEvent(BackendLoginAnalyticsEvent{});
      FirebaseManager::kFirstLoginDone.Set(1);
    }
  } catch (const std::exception& error) {
    Log::Error("Setting leaderboard name failed: {}", error.what());
  }
}

Task<FireStoreUser> LeaderboardLevelService::BuildPlayerRecord(int level) {
  const std::string pseudoId = co_await FirebaseManager::GetUserPseudoId();
  FireStoreUser record = FireStoreUser::OfPlayer(pseudoId, LeaderboardCountryService::GetCountry());
  record.currentLevel = level;
  co_return record;
}

Task<> LeaderboardLevelService::UpdatePlayerLevel(int level) {
  FireStoreUser record = co_await BuildPlayerRecord(level);
  try {
    co_await UploadPlayerRecord(std::move(record));
  } catch (const std::exception& error) {
    PatchLevelForOffline(level, error.what());
  } catch (const Cancelled&) {
    // The level is not lost with the leaderboard: the caches show it at the next start.
    PatchLevelForOffline(level, kLeaderboardClosed);
    // Stops the awaiting refresh too, which would otherwise go on to ask for boards.
    throw;
  }
}

std::string LeaderboardNameService::GetName() {
  return PersistenceManager::UserNickName.Get();
}

Task<> LeaderboardNameService::UpdatePlayerNameAsync(FireStoreUser record) {
  Log::Info("SetNamePopup - User Nickname: {}", record.nickName);
  // Read before the move below, after which the record's contents can't be relied on.
  const int level = record.currentLevel;
  try {
    co_await UploadPlayerRecord(std::move(record));
    Log::Info("Updated player level: {}", level);
  } catch (const std::exception& error) {
    // Ending normally lets the popup go on to put the name on the player's row and the cached
    // boards.
    Log::Error("Failed to Sync Nickname, we will try to sync later {}", error.what());
  } catch (const Cancelled&) {
    Log::Error("Failed to Sync Nickname, we will try to sync later {}", kLeaderboardClosed);
    // The popup's task ends here as well, but it had stored the nickname before the upload began.
    throw;
  }
}

}  // namespace tandrel
