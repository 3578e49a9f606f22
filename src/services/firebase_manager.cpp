/*
 * Brings up the cloud services at start and then serves analytics, player documents, leaderboards
 * and mail. Start-up checks the dependencies, settles the remote config, marks the database open
 * and gets the pseudo id, and only then writes the player's first document. Database calls go
 * through Database(), which throws until that mark is set. If the check fails, the config falls
 * back to default values and the database stays closed.
 */
#include "services/firebase_manager.h"

#include "engine/core/log.h"
#include "foundation/persistence_manager.h"
#include "platform/answer.h"
#include "platform/attribution/attribution.h"
#include "platform/crash/crash_reporter.h"
#include "platform/documents/document_database.h"
#include "platform/platform.h"
#include "services/analytics/analytics_event.h"
#include "services/loading_time_helper.h"
#include "services/marketing_events_helper.h"

namespace tandrel {
namespace {

constexpr Seconds kFetchTimeout = 5s;
constexpr int kLeaderboardSize = 100;
const Collection kUsers{"tandrel", "users-dev"};
const Collection kMail{kDefaultDatabase, "mail"};

}  // namespace

void FirebaseManager::SendEvent(const AnalyticsEvent& event) {
  Platform::Current().analytics->LogEvent(event.GetEventName(), event.GetParameters());
  Log::Info("Analytics event: {}", event.GetEventName());
}

void FirebaseManager::AdditionalSetup() {
  MarketingEventsHelper::Initialize();
}

void FirebaseManager::Start() {
  Spawn(StartUp());
}

Task<> FirebaseManager::StartUp() {
  // An unavailable dependency ends this step quietly, and a first login still due then fails at
  // Database(). An exception from the check skips the next step altogether. Either way
  // kFirstLoginDone is not set, so a later start tries again.
  co_await InitializeFirebase();
  co_await FirstLoginFirestore();
}

Task<> FirebaseManager::InitializeFirebase() {
  const Platform& platform = Platform::Current();
  const DateTime start = DateTime::UtcNow();
  try {
    if (!co_await platform.analytics->CheckDependencies()) {
      Log::Error("The dependencies of the cloud services are not available.");
      UseDefaultValues();
      co_return;
    }
  } catch (const std::exception&) {
    UseDefaultValues();
    throw;
  }

  co_await SetupRemoteConfig();
  isDatabaseOpen = true;
  userPseudoId = co_await GetUserPseudoId();
  platform.crashReporter->SetUserId(userPseudoId);
  platform.attribution->AddSessionParameter("user_pseudo_id", userPseudoId);
  LoadingTimeHelper::SetFirebaseDuration(DateTime::UtcNow() - start);
}

Task<> FirebaseManager::SetupRemoteConfig() {
  RemoteConfigService& service = *Platform::Current().remoteConfig;
  try {
    co_await service.SetDefaults({{"authorized_devices", ""}});
    // A late fetch goes on by itself, for the benefit of the next start.
    co_await FirstOf(Spawn(FetchRemoteConfigValues()), Delay(kFetchTimeout));
    // After a timeout or a failed fetch, this reads whatever the service holds by then.
    // isInitialized comes last, so code that sees it set finds the values in place.
    remoteConfig.ReadRemoteConfigValues(service.Values());
    remoteConfig.isInitialized = true;
  } catch (const std::exception& error) {
    Log::Error("Remote Config setup failed: {}", error.what());
    UseDefaultValues();
  }
}

Task<> FirebaseManager::FetchRemoteConfigValues() {
  RemoteConfigService& service = *Platform::Current().remoteConfig;
  try {
    RemoteValues values = co_await service.Fetch();
    co_await service.Activate(std::move(values));
  } catch (const std::exception& error) {
    Log::Error("Fetching Remote Config values failed: {}", error.what());
  }
}

void FirebaseManager::UseDefaultValues() {
  remoteConfig.SetDefaults();
  remoteConfig.isInitialized = true;
}

// Once obtained, the id is kept in storage and not requested again. After a failed request the
// result is an empty string, and the next call asks anew.
Task<std::string> FirebaseManager::GetUserPseudoId() {
  if (PersistenceManager::UserPseudoId.Get().empty()) {
    try {
      PersistenceManager::UserPseudoId.Set(co_await Platform::Current().analytics->GetAppInstanceId());
    } catch (const std::exception& error) {
      Log::Error("The request for the app instance id failed: {}", error.what());
    }
  }
  co_return PersistenceManager::UserPseudoId.Get();
}

Task<> FirebaseManager::FirstLoginFirestore() {
  if (kFirstLoginDone.Get() != 0) co_return;
  try {
    const std::string pseudoId = co_await GetUserPseudoId();
    co_await UpdateUserData(FireStoreUser::OfPlayer(pseudoId, ""));
    kFirstLoginDone.Set(1);
  } catch (const std::exception& error) {
    Log::Warning("Failed to Sync Nickname, we will try to sync later {}", error.what());
  }
}

Task<> FirebaseManager::UpdateUserData(FireStoreUser user, CancellationToken token) {
  // The old lastUpsert is passed in before the new one replaces it, so each upsert waits for the
  // one before. Storing it ahead of the wait lets later calls line up behind it even if this
  // caller cancels.
  lastUpsert = AnswerWith(*this, Upsert(std::move(user), lastUpsert));
  co_await Cancellable(*lastUpsert, std::move(token));
}

// Upserts take turns: two that overlapped would both find no document, and both create one.
Task<> FirebaseManager::Upsert(FireStoreUser user, std::optional<Future<>> previous) {
  // Only asks whether the earlier upsert is done and never takes its result, so its failure isn't
  // reported here.
  co_await WaitUntil([&] { return !previous || previous->IsDone(); });
  const DocumentQuery query{.where = {{FireStoreUser::kBackendId, user.backendId}}, .limit = 1};
  const std::vector<Document> found = co_await Database().Find(kUsers, query);

  if (found.empty()) {
    // A new document gets its creation time here, and the stored copy lets later calls of OfPlayer
    // send the same one.
    user.timestamp = DateTime::UtcNow().UnixMilliseconds();
    PersistenceManager::FirstLoginTimestamp.Set(std::to_string(user.timestamp));
    co_await Database().Add(kUsers, user.ToDictionary());
    co_return;
  }
  // A creation time of 0 would put the player first among equals.
  nlohmann::json fields = user.ToDictionary();
  // With an unknown time, the field is left out of the update so that 0 doesn't replace the
  // document's own. If the document has none, the 0 is sent after all, as FromDictionary rejects a
  // document without a timestamp.
  if (user.timestamp == 0 && found.front().fields.contains(FireStoreUser::kTimestamp)) {
    fields.erase(FireStoreUser::kTimestamp);
  }
  co_await Database().Update(kUsers, found.front().id, std::move(fields));
}

Task<std::optional<std::vector<FireStoreUser>>> FirebaseManager::GetLeaderboardUsers(
    std::string country, CancellationToken token) {
  // Ranks by level, then trophies, then age: of two players at level 50 with 3 trophies, the one
  // with the smaller timestamp comes first.
  DocumentQuery query{.orderBy = {{.field = FireStoreUser::kCurrentLevel, .isDescending = true},
                                  {.field = FireStoreUser::kCurrentTrophy, .isDescending = true},
                                  {.field = FireStoreUser::kTimestamp}},
                      .limit = kLeaderboardSize};
  if (country != "global") query.where.push_back({FireStoreUser::kCountry, country});

  const std::vector<Document> documents = co_await Cancellable(Database().Find(kUsers, query), token);
  std::vector<FireStoreUser> users;
  for (const Document& document : documents) {
    // Any client can write a document, and a bad one must not take the board from everybody.
    try {
      users.push_back(FireStoreUser::FromDictionary(document.fields));
    } catch (const ServiceError& error) {
      Log::Warning("Skipped the leaderboard document {:.40}: {}", document.id, error.what());
    }
  }
  // Finding no documents and finding only unreadable ones look the same to the caller. A failed
  // query throws instead.
  if (users.empty()) co_return std::nullopt;
  co_return users;
}

Task<bool> FirebaseManager::TriggerEmail(Mail mail) {
  // Stands outside the try, so a closed database throws to the caller, while a ServiceError from
  // the awaited write is logged and gives false. True means that the document was written, not
  // that a mail went out.
  const Future<std::string> write = Database().Add(kMail, mail.ToDictionary());
  try {
    co_await write;
  } catch (const ServiceError& error) {
    Log::Error("Failed to create email trigger document: {}", error.what());
    co_return false;
  }
  Log::Info("The email trigger document was created.");
  co_return true;
}

DocumentDatabase& FirebaseManager::Database() const {
  if (!isDatabaseOpen) throw ServiceError("the cloud database is not available");
  return *Platform::Current().documents;
}

}  // namespace tandrel
