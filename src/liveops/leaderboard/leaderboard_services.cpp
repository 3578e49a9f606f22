#include "liveops/leaderboard/leaderboard_services.h"

#include "engine/core/log.h"
#include "foundation/new_install_manager.h"
#include "foundation/persistence_manager.h"
#include "liveops/leaderboard/board_cache.h"
#include "liveops/leaderboard/country_data_catalog.h"
#include "platform/country/country_lookup.h"
#include "platform/platform.h"
#include "services/analytics/menu_events.h"
#include "services/firebase_manager.h"

namespace tandrel {
namespace {

Task<> UpdatePlayerLevelAsync(int level, CancellationToken token) {
  const std::string pseudoId = co_await FirebaseManager::GetUserPseudoId();
  FireStoreUser record = FireStoreUser::OfPlayer(pseudoId, LeaderboardCountryService::GetCountry());
  record.currentLevel = level;
  co_await FirebaseManager::Instance()->UpdateUserData(std::move(record), std::move(token));
  FirebaseManager::kFirstLoginDone.Set(1);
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
  if (GetCountry() != CountryDataCatalog::kUnknownCountry) co_return;
  try {
    const std::string code = co_await Platform::Current().country->FindCountryCode();
    if (!code.empty()) {
      PersistenceManager::UserCountry.Set(std::string(CountryDataCatalog::GetCountryName(code)));
      Log::Info("Setting leaderboard name was successful");
    }
    if (FirebaseManager::kFirstLoginDone.Get() == 0) {
      FirebaseManager::SendEvent(BackendLoginAnalyticsEvent{});
      FirebaseManager::kFirstLoginDone.Set(1);
    }
  } catch (const std::exception& error) {
    Log::Error("Setting leaderboard name failed: {}", error.what());
  }
}

Task<> LeaderboardLevelService::UpdatePlayerLevel(int level, CancellationToken token) {
  try {
    co_await UpdatePlayerLevelAsync(level, std::move(token));
  } catch (const std::exception& error) {
    Log::Warning("Error updating player level... {}", error.what());
    BoardCache::SetPlayerLevelForOffline(level);
  }
}

std::string LeaderboardNameService::GetName() {
  return PersistenceManager::UserNickName.Get();
}

Task<> LeaderboardNameService::UpdatePlayerNameAsync() {
  Log::Info("SetNamePopup - User Nickname: {}", GetName());
  const int level = PersistenceManager::PlayerLevel.Get();
  try {
    co_await UpdatePlayerLevelAsync(level, {});
    Log::Info("Updated player level: {}", level);
  } catch (const std::exception& error) {
    Log::Error("Failed to Sync Nickname, we will try to sync later {}", error.what());
  }
}

}  // namespace tandrel
