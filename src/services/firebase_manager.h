#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/task/future.h"
#include "foundation/singleton.h"
#include "foundation/stored_value.h"
#include "services/documents/fire_store_user.h"
#include "services/documents/mail.h"
#include "services/remote_config.h"

namespace tandrel {

class AnalyticsEvent;
class DocumentDatabase;

// Brings up the cloud services, and is the game's one way to the remote values, analytics and the documents.
class FirebaseManager : public PersistentSingleton<FirebaseManager> {
 public:
  // 1 once the player's document has been written.
  static constexpr StoredInt kFirstLoginDone{"firestore_first_login"};

  // Works at any time, and reports no failure.
  static void SendEvent(const AnalyticsEvent& event);

  const tandrel::RemoteConfig& RemoteConfig() const { return remoteConfig; }
  // To be awaited. It ends whatever becomes of the start-up, with the defaults where there was no answer.
  static auto RemoteConfigReady() {
    return WaitUntil([] { return Instance()->remoteConfig.isInitialized; });
  }

  // The id by which analytics knows this install; empty when it can't be had.
  static Task<std::string> GetUserPseudoId();
  // The same, as the start-up of this run learned it: empty before that, and for good when the start-up
  // ended early.
  const std::string& UserPseudoId() const { return userPseudoId; }

  // The operations on documents throw `ServiceError`. A cancelled token ends the wait, not the request.

  // Updates the document with the user's backend id, or creates it.
  Task<> UpdateUserData(FireStoreUser user, CancellationToken token = {});
  // The best 100 players of a country, or of the world for "global"; none for an empty board.
  Task<std::optional<std::vector<FireStoreUser>>> GetLeaderboardUsers(std::string country,
                                                                      CancellationToken token = {});
  // A write that fails is logged and gives false.
  Task<bool> TriggerEmail(Mail mail);

 private:
  void AdditionalSetup() override;
  void Start() override;

  Task<> StartUp();
  Task<> InitializeFirebase();
  Task<> SetupRemoteConfig();
  static Task<> FetchRemoteConfigValues();
  void UseDefaultValues();

  Task<> FirstLoginFirestore();
  Task<> Upsert(FireStoreUser user, std::optional<Future<>> previous);
  DocumentDatabase& Database() const;

  tandrel::RemoteConfig remoteConfig;
  std::string userPseudoId;
  bool isDatabaseOpen = false;
  std::optional<Future<>> lastUpsert;
};

}  // namespace tandrel
