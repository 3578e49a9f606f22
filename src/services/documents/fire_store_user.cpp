/*
 * Converts a player's record between the values stored on the device, the struct and the JSON
 * fields of the cloud document. Reading accepts a number stored as text, but throws ServiceError
 * on a field it can't use, so that a caller such as the leaderboard can skip one bad document.
 */
#include "services/documents/fire_store_user.h"

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/task/future.h"
#include "foundation/new_install_manager.h"
#include "foundation/persistence_manager.h"

namespace tandrel {
namespace {

// Gives a string field as it stands and any other primitive as its JSON text, so 42 and "42" both
// come out as "42". A missing or null field, an array or an object throws.
std::string TextOf(const Json& fields, const char* name) {
  const auto field = fields.find(name);
  if (field == fields.end() || field->is_null() || !field->is_primitive()) {
    throw ServiceError(fmt::format("a player's document has no \"{}\"", name));
  }
  return field->is_string() ? field->get<std::string>() : field->dump();
}

template <typename Number>
Number NumberOf(const Json& fields, const char* name) {
  const auto number = ParseNumber<Number>(TextOf(fields, name));
  if (!number) throw ServiceError(fmt::format("a player's \"{}\" is not a whole number", name));
  return *number;
}

// The one optional field: a document without it reads as 0. A value that ReadField turns down goes
// through NumberOf, which throws if it can't be parsed either.
int IQOf(const Json& fields) {
  int iq = 0;
  if (!fields.contains(FireStoreUser::kCurrentIQ) || ReadField(fields, FireStoreUser::kCurrentIQ, iq))
    return iq;
  return NumberOf<int>(fields, FireStoreUser::kCurrentIQ);
}

}  // namespace

// A stored first-login time that does not parse becomes 0, which FirebaseManager::Upsert takes as
// unknown.
FireStoreUser FireStoreUser::OfPlayer(std::string pseudoId, std::string country) {
  return {.backendId = NewInstallManager::GetBackendId(),
          .pseudoId = std::move(pseudoId),
          .country = std::move(country),
          .currentLevel = PersistenceManager::PlayerLevel.Get(),
          .currentTrophy = PersistenceManager::DailyChallengesTrophyCount.Get(),
          .currentIQ = PersistenceManager::PlayerIQ.Get(),
          .nickName = PersistenceManager::UserNickName.Get(),
          .timestamp = ParseNumber<std::int64_t>(PersistenceManager::FirstLoginTimestamp.Get()).value_or(0)};
}

FireStoreUser FireStoreUser::FromDictionary(const Json& fields) {
  return {.backendId = TextOf(fields, kBackendId),
          .pseudoId = TextOf(fields, kPseudoId),
          .country = TextOf(fields, kCountry),
          .currentLevel = NumberOf<int>(fields, kCurrentLevel),
          .currentTrophy = NumberOf<int>(fields, kCurrentTrophy),
          .currentIQ = IQOf(fields),
          .nickName = TextOf(fields, kNickName),
          .timestamp = NumberOf<std::int64_t>(fields, kTimestamp)};
}

Json FireStoreUser::ToDictionary() const {
  return {{kBackendId, backendId},       {kPseudoId, pseudoId},           {kCountry, country},
          {kCurrentLevel, currentLevel}, {kCurrentTrophy, currentTrophy}, {kCurrentIQ, currentIQ},
          {kNickName, nickName},         {kTimestamp, timestamp}};
}

}  // namespace tandrel
