#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace tandrel {

// A player's document in the cloud database, from which the leaderboards are read.
struct FireStoreUser {
  static constexpr const char* kBackendId = "bcknd_id";
  static constexpr const char* kPseudoId = "user_pseudo_id";
  static constexpr const char* kCountry = "country";
  static constexpr const char* kCurrentLevel = "current_level";
  static constexpr const char* kCurrentTrophy = "current_trophy";
  static constexpr const char* kCurrentIQ = "current_iq";
  static constexpr const char* kNickName = "nick_name";
  static constexpr const char* kTimestamp = "timestamp";

  // This install's player, as the stored values have them now.
  static FireStoreUser OfPlayer(std::string pseudoId, std::string country);
  // Throws `ServiceError` when a number is unreadable or a field other than the IQ is missing.
  static FireStoreUser FromDictionary(const nlohmann::json& fields);
  nlohmann::json ToDictionary() const;

  std::string backendId;
  std::string pseudoId;
  std::string country;
  int currentLevel = 0;
  int currentTrophy = 0;
  int currentIQ = 0;
  std::string nickName;
  // When the document was created, in Unix milliseconds; 0 when that is not known.
  std::int64_t timestamp = 0;
};

}  // namespace tandrel
