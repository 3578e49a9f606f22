/*
 * Runs the cloud-facing calls of the Firebase manager against the test platform's document
 * database, a frame at a time, and compares what ends up stored. A test sets settings and
 * providers first, because starting the services already reads them. Calls are then awaited by
 * running frames, and results are read back through the database itself or through the boards.
 */
#include "platform/answer.h"
#include "platform/documents/document_database.h"
#include "scenes/common_managers.h"
#include "services/firebase_manager.h"
#include "support/services_test.h"

namespace tandrel {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

const Collection kUsers{"tandrel", "users-dev"};

class DocumentsTest : public ServicesTest {
 protected:
  // Gives up waiting after 60 rounds of frames, so an answer that never comes cannot hang the
  // test. A rejected answer surfaces from `Result` as a throw, which the `EXPECT_THROW` checks
  // rely on.
  template <typename T>
  T Await(Future<T> answer) {
    for (int frame = 0; frame < 60 && !answer.IsDone(); ++frame) RunFrames();
    return answer.Result();
  }
  template <typename T>
  T Await(Task<T> task) {
    return Await(AnswerWith(Root(), std::move(task)));
  }

  std::vector<Document> All(const Collection& collection) {
    return Await(platform.documents->Find(collection, {}));
  }
  void AddUser(const FireStoreUser& user) { platform.documents->Add(kUsers, user.ToDictionary()); }
  static FirebaseManager& Cloud() { return *FirebaseManager::Instance(); }
};

TEST_F(DocumentsTest, TheFirstLoginAndARefreshThatOverlapMakeOneDocument) {
  settings.SetInt("PlayerLevel", 4);
  AddManager<FirebaseManager>(Root());
  while (!settings.HasKey("backend_id") && Time::Now() < 1s) RunFrames();
  // The loop above stops as soon as the id is stored, without waiting for any document, so this
  // refresh can meet the login still at work.
  Await(Cloud().UpdateUserData(FireStoreUser::OfPlayer("pseudo", "Canada")));

  const auto documents = All(kUsers);
  ASSERT_THAT(documents, SizeIs(1));
  EXPECT_EQ(documents[0].fields,
            json({{"bcknd_id", settings.GetString("backend_id")},
                  {"user_pseudo_id", "pseudo"},
                  {"country", "Canada"},
                  {"current_level", 4},
                  {"current_trophy", 0},
                  {"current_iq", 100},
                  {"nick_name", ""},
                  {"timestamp", std::stoll(settings.GetString("FirstLoginTimestamp"))}}));
  EXPECT_NEAR(documents[0].fields["timestamp"].get<double>(), clock.UtcNow().UnixMilliseconds(), 1000);
  EXPECT_EQ(settings.GetInt("firestore_first_login"), 1);
}

// The stored document is matched by its backend id and overwritten with the present state: level 9
// becomes 1 and Peru becomes empty. Only the timestamp 1234 survives.
TEST_F(DocumentsTest, AKnownPlayerKeepsTheCreationTimeEvenWithoutAPseudoId) {
  Install<ScriptedAnalytics>(platform.analytics, dataFolder.Path()).instanceId =
      Future<std::string>::Rejected("no");
  settings.SetString("backend_id", "ABC123");
  AddUser({"ABC123", "old", "Peru", 9, 0, 0, "", 1234});
  StartServices();

  ASSERT_THAT(All(kUsers), SizeIs(1));
  EXPECT_THAT(FireStoreUser::FromDictionary(All(kUsers)[0].fields),
              testing::FieldsAre("ABC123", "", "", 1, 0, 100, "", 1234));
  EXPECT_FALSE(settings.HasKey("UserPseudoId"));
}

TEST_F(DocumentsTest, BoardsAreOrderedByLevelThenTrophiesThenSeniority) {
  settings.SetInt("firestore_first_login", 1);
  StartServices();
  EXPECT_EQ(Await(Cloud().GetLeaderboardUsers("global")), std::nullopt);

  // With the four from Chad this makes 114 users, enough to show that the global board stops at
  // 100.
  for (int i = 0; i < 110; ++i) AddUser({"crowd", "", "Peru", 1, 0, 0, "", 1});
  AddUser({"later", "", "Chad", 10, 1, 0, "", 20});
  AddUser({"earlier", "", "Chad", 10, 1, 0, "", 10});
  AddUser({"lower", "", "Chad", 9, 5, 0, "", 1});
  AddUser({"decorated", "", "Chad", 10, 2, 0, "", 30});

  std::vector<std::string> ids;
  const auto board = Await(Cloud().GetLeaderboardUsers("Chad"));
  for (const FireStoreUser& user : board.value()) ids.push_back(user.backendId);
  // Level 10 beats level 9 despite the latter's 5 trophies, 2 trophies beat 1, and the remaining
  // tie goes to timestamp 10 before 20.
  EXPECT_THAT(ids, ElementsAre("decorated", "earlier", "later", "lower"));
  EXPECT_THAT(Await(Cloud().GetLeaderboardUsers("global")).value(), SizeIs(100));
}

// A missing IQ reads as 0, not as the 100 of a new player. Numbers may arrive as text, so "12"
// gives 12, but "many" throws.
TEST_F(DocumentsTest, OnlyTheIQMayBeMissingFromADocument) {
  json fields = FireStoreUser{"A", "", "", 3, 0, 105, "Ada", 1}.ToDictionary();
  fields.erase("current_iq");
  fields["current_level"] = "12";
  EXPECT_THAT(FireStoreUser::FromDictionary(fields), testing::FieldsAre("A", "", "", 12, 0, 0, "Ada", 1));
  fields["current_trophy"] = "many";
  EXPECT_THROW(FireStoreUser::FromDictionary(fields), ServiceError);
  // Restores a valid value, so that the next throw can come only from the missing name.
  fields["current_trophy"] = 0;
  fields.erase("nick_name");
  EXPECT_THROW(FireStoreUser::FromDictionary(fields), ServiceError);
}

TEST_F(DocumentsTest, CancellingEndsTheWaitButNotTheWrite) {
  settings.SetInt("firestore_first_login", 1);
  StartServices();
  CancellationSource source;
  const TaskHandle caller = Spawn(Root(), Cloud().UpdateUserData(FireStoreUser::OfPlayer("", ""), source));
  // Cancelled before any further frame runs. The caller is released within the next frames, while
  // the write gets five more to land.
  source.Cancel();
  RunFrames();
  EXPECT_TRUE(caller.IsDone());
  RunFrames(5);
  EXPECT_THAT(All(kUsers), SizeIs(1));
}

// The failed dependency check must be installed before the start. The start itself survives it
// with a single warning; later calls throw.
TEST_F(DocumentsTest, WithoutTheCloudEveryOperationFails) {
  Install<ScriptedAnalytics>(platform.analytics, dataFolder.Path()).dependencies =
      Future<bool>::Resolved(false);
  StartServices();
  EXPECT_THAT(log.Lines(LogType::Warning), ElementsAre(StartsWith("Failed to Sync Nickname")));
  EXPECT_THROW(Await(Cloud().UpdateUserData({})), ServiceError);
  EXPECT_THROW(Await(Cloud().GetLeaderboardUsers("global")), ServiceError);
  EXPECT_THROW(Await(Cloud().TriggerEmail({})), ServiceError);
}

// The first log is not valid UTF-8, so it could not stand in JSON as it is. Its bytes FF FE encode
// to "//4=", and paths are cut down to the file name.
TEST_F(DocumentsTest, AMailCarriesItsLogsInBase64) {
  StartServices();
  EXPECT_TRUE(Await(Cloud().TriggerEmail(
      {"help@example.org", "Hello", "Text", {{"/logs/a.log", "\xff\xfe"}, {"/logs/b.log", "four"}}})));
  EXPECT_EQ(All({kDefaultDatabase, "mail"}).at(0).fields, R"({
    "to": "help@example.org",
    "message": {"subject": "Hello", "text": "Text", "attachments": [
      {"filename": "a.log", "contentType": "text/plain", "encoding": "base64", "content": "//4="},
      {"filename": "b.log", "contentType": "text/plain", "encoding": "base64", "content": "Zm91cg=="}]}})"_json);
}

}  // namespace
}  // namespace tandrel
