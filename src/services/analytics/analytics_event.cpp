/*
 * Assembles the parameters that travel with an analytics event. The constructor stores only the
 * event's own fields, while `GetParameters` reads the player's state when it is called, so an
 * event built early reports later values. The two shared blocks are JSON texts, each inside a
 * single parameter.
 */
#include "services/analytics/analytics_event.h"

#include "engine/core/json.h"
#include "foundation/internet_manager.h"
#include "foundation/new_install_manager.h"
#include "foundation/persistence_manager.h"

namespace tandrel {
namespace {

std::string GetPlayerInfo(int level) {
  // Without a manager the player is reported as offline.
  const auto internet = InternetManager::Find();
  return ToJsonText({
      {"onl", internet && internet->IsConnectedToInternet() ? 1 : 0},
      {"lvl", level},
      {"bcknd_id", NewInstallManager::GetBackendId()},
      {"nickname", PersistenceManager::UserNickName.Get()},
      {"trpy", PersistenceManager::DailyChallengesTrophyCount.Get()},
      {"pyr", PersistenceManager::IsPayer() ? 1 : 0},
  });
}

std::string GetInventory() {
  return ToJsonText({
      {"coin", PersistenceManager::Coin.Get()},
      {"hint", PersistenceManager::BoosterHintCount.Get()},
      {"shuffle", PersistenceManager::BoosterShuffleCount.Get()},
  });
}

}  // namespace

// Copying each `Field` into an `AnalyticsParameter` cuts it down to its base, which loses nothing
// because `Field` adds only constructors.
AnalyticsEvent::AnalyticsEvent(std::string name, std::initializer_list<Field> fields,
                               std::optional<int> level)
    : name(std::move(name)), ownParameters(fields.begin(), fields.end()), level(level) {}

std::vector<AnalyticsParameter> AnalyticsEvent::GetParameters() const {
  std::vector<AnalyticsParameter> parameters{
      {"player_info", GetPlayerInfo(level.value_or(PersistenceManager::PlayerLevel.Get()))},
      SecondParameter(),
  };
  parameters.insert(parameters.end(), ownParameters.begin(), ownParameters.end());
  return parameters;
}

AnalyticsParameter AnalyticsEvent::SecondParameter() const {
  return {"inventory", GetInventory()};
}

}  // namespace tandrel
