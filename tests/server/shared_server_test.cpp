/*
 * Runs the Parse-backed document database and whole games against a live server, and checks what
 * that server lets each kind of caller do. The access tests add a document as one install, then
 * try to reach it from a second install and with raw HTTP requests whose identity header says who
 * is asking. The master key stands outside those rules and arranges or inspects what players
 * cannot. The last tests start complete games that meet through the server.
 */
#include <cstdlib>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "platform/answer.h"
#include "platform/documents/document_database_contract.h"
#include "platform/documents/parse_document_database.h"
#include "play/game.h"
#include "services/firebase_manager.h"

// These need the server that scripts/test-server starts for them.
namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const Collection kPlayers{"tandrel", "users-dev"};
const Collection kMail{kDefaultDatabase, "mail"};
// The same collections as raw requests address them: "tandrel" and "users-dev" join into
// tandrel_users_dev, the hyphen becoming an underscore. These paths must change together with the
// collections above.
const std::string kPlayersPath = "/classes/tandrel_users_dev";
const std::string kMailPath = "/classes/default_mail";

// Parse Server's error codes.
constexpr int kNotFoundOrNotYours = 101;
constexpr int kForbidden = 119;

// Throws on a missing variable, because building a std::string from a null pointer is undefined.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  if (!value) throw std::runtime_error(std::string(name) + " is not set: run scripts/test-server");
  return value;
}

ParseAddress Address() {
  return {Environment("TANDREL_SERVER_URL"), Environment("TANDREL_APPLICATION_ID")};
}

// The session file lives in the data folder, so two folders act as two installs, and opening a
// folder again resumes its install.
std::unique_ptr<DocumentDatabase> OpenShared(HttpClient& http, const std::string& dataFolder) {
  return std::make_unique<ParseDocumentDatabase>(http, Address(), dataFolder + "/session.json");
}

INSTANTIATE_TEST_SUITE_P(Parse, DocumentDatabaseContract, testing::Values(OpenShared));

using Header = std::pair<std::string, std::string>;
// RawRequest sends an identity header in all cases; this one carries neither a session nor a key,
// so the server sees nobody signed in.
const Header kSignedOut{"X-Nobody", "1"};

// Parse Server skips its access rules for requests that carry this key.
Header MasterKey() {
  return {"X-Parse-Master-Key", Environment("TANDREL_MASTER_KEY")};
}

// A request that the game itself would never make.
HttpRequest RawRequest(const Header& identity, std::string method, const std::string& path,
                       const Json& body) {
  // A null body goes out as an empty text, not as the word null. The answer limit of 4 MiB leaves
  // room to read back the mail with its 2 MiB attachment.
  return {.method = std::move(method),
          .url = Address().url + path,
          .headers = {{"X-Parse-Application-Id", Address().applicationId}, identity},
          .jsonBody = body.is_null() ? "" : body.dump(),
          .maxAnswerBytes = 4 << 20};
}

// Ada has a document; Eve is another install.
class AccessTest : public ProviderTest {
 protected:
  // The folder's name makes the id differ between data folders, while the same name within one
  // test gives the same id, which is what provokes the duplicate error below.
  Json Player(const std::string& name) const {
    return {{"bcknd_id", folder.Path().filename().string() + name},
            {"user_pseudo_id", ""},
            {"nick_name", name},
            {"country", "Local"},
            {"current_level", 1},
            {"current_trophy", 0},
            {"timestamp", 0}};
  }
  // Parses the body whatever the HTTP status, so a refusal can be checked by its code. A
  // successful answer has no code: indexing it then yields null, and the comparison with an error
  // code fails.
  Json Ask(const Header& identity, std::string method, const std::string& path, const Json& body = {}) {
    return Json::parse(Await(http.Send(RawRequest(identity, std::move(method), path, body))).body);
  }
  // Reads the file anew on each call, so it gives the token in use at that moment. The fixture's
  // first Add has already made ada sign in.
  Header AdasToken() const {
    return {"X-Parse-Session-Token", Json::parse(*ReadFile(folder / "ada/session.json"))["session_token"]};
  }

  const std::unique_ptr<DocumentDatabase> ada = OpenShared(http, folder / "ada");
  const std::unique_ptr<DocumentDatabase> eve = OpenShared(http, folder / "eve");
  // Members initialise in the order they are declared: adding needs ada, and path needs the id
  // that the server returned.
  const std::string id = Await(ada->Add(kPlayers, Player("Ada")));
  const std::string path = kPlayersPath + "/" + id;
};

TEST_F(AccessTest, OnlyItsOwnInstallCanChangeADocument) {
  EXPECT_THAT(Refusal(eve->Update(kPlayers, id, {{"nick_name", "Eve"}})), HasSubstr("error 101"));
  EXPECT_THAT(Refusal(eve->Set(kPlayers, id, Player("Eve"))), HasSubstr("error 101"));
  EXPECT_EQ(Ask(kSignedOut, "PUT", path, {{"nick_name", "Eve"}})["code"], kNotFoundOrNotYours);
  EXPECT_EQ(Ask(kSignedOut, "POST", kPlayersPath, Player("Eve"))["code"], kNotFoundOrNotYours);
  EXPECT_THAT(Refusal(eve->Add(kPlayers, Player("Ada"))), HasSubstr("duplicate"));

  // Reading the name back shows that none of the refused writes took effect.
  EXPECT_EQ(Ask(kSignedOut, "GET", path)["nick_name"], "Ada");
}

TEST_F(AccessTest, AnInstallKeepsItsDocumentWhenItsSessionHasEnded) {
  const Header lapsed = AdasToken();
  // Ends all sessions on the server while ada's folder still holds the old token.
  ASSERT_EQ(Ask(MasterKey(), "DELETE", "/purge/_Session"), Json::object());

  // A new database on the same folder starts from the lapsed token. It has to obtain another
  // session that still counts as the document's owner, or this update would be refused.
  Await(OpenShared(http, folder / "ada")->Update(kPlayers, id, {{"current_level", 2}}));

  EXPECT_NE(AdasToken(), lapsed);
  EXPECT_EQ(Ask(kSignedOut, "GET", path)["current_level"], 2);
}

TEST_F(AccessTest, NobodyCanDeleteADocument) {
  // Even the owner's session is refused, so deletion is closed to players altogether.
  for (const Header& identity : {AdasToken(), kSignedOut}) {
    EXPECT_EQ(Ask(identity, "DELETE", path)["code"], kForbidden);
  }
  EXPECT_EQ(Ask(kSignedOut, "GET", path)["objectId"], id);
}

TEST_F(AccessTest, MailCanBeCreatedButNeverReadOrChanged) {
  const Json message = {{"subject", "Help"}, {"attachments", {{{"content", std::string(2 << 20, 'A')}}}}};

  const std::string mailPath =
      kMailPath + "/" + Await(ada->Add(kMail, {{"to", "a@b.test"}, {"message", message}}));

  // Compared inside EXPECT_TRUE, so that a failure does not print the 2 MiB text.
  EXPECT_TRUE(Ask(MasterKey(), "GET", mailPath)["message"] == message);
  // The install that sent the mail gets the same refusals as somebody signed out.
  for (const Header& identity : {AdasToken(), kSignedOut}) {
    EXPECT_EQ(Ask(identity, "GET", kMailPath)["code"], kForbidden);
    EXPECT_EQ(Ask(identity, "GET", mailPath)["code"], kForbidden);
    EXPECT_EQ(Ask(identity, "PUT", mailPath, {{"to", "c@d.test"}})["code"], kForbidden);
    EXPECT_EQ(Ask(identity, "DELETE", mailPath)["code"], kForbidden);
  }
}

TEST_F(AccessTest, NoDocumentCanSpoilTheBoard) {
  // Ada owns the document, so these refusals come from what is written, not from who writes it.
  for (const Json& change : std::vector<Json>{{{"current_level", 1.5}},
                                              {{"current_level", 1e12}},
                                              {{"current_trophy", "many"}},
                                              {{"timestamp", 1e18}},
                                              {{"nick_name", std::string(5000, 'x')}},
                                              {{"nick_name", nullptr}},
                                              {{"country", {{"__op", "Delete"}}}},
                                              {{"new_field", 1}}}) {
    EXPECT_THAT(Refusal(ada->Update(kPlayers, id, change)), HasSubstr("HTTP status")) << change;
  }
  EXPECT_THAT(Refusal(eve->Add(kPlayers, {{"nick_name", "Eve"}})), HasSubstr("HTTP status"));
}

TEST_F(AccessTest, PlayersCanReachNothingElse) {
  EXPECT_EQ(Ask(AdasToken(), "GET", "/users")["code"], kForbidden);
  EXPECT_EQ(Ask(AdasToken(), "POST", "/classes/Other", {{"a", 1}})["code"], kForbidden);
  // %2F is an encoded slash, so this tries to climb from the players' class to the sessions.
  EXPECT_EQ(Ask(AdasToken(), "GET", kPlayersPath + "/..%2F_Session")["code"], kNotFoundOrNotYours);
  // The answer is ignored; what counts is that the value is absent when the configuration is read
  // back.
  Ask(AdasToken(), "PUT", "/config", {{"params", {{"forged", 1}}}});
  EXPECT_FALSE(Ask(kSignedOut, "GET", "/config")["params"].contains("forged"));
}

// The whole game, started until it has signed in and written its player's document.
class OnlineGame : public Game {
 public:
  OnlineGame(const std::string& name, int level, std::uint64_t seed)
      : Game({.stored = {{"leaderboard_name_key", name}, {"PlayerLevel", level}},
              .seed = seed,
              .configuration = {
                  {"parse", {{"url", Address().url}, {"application_id", Address().applicationId}}}}}) {
    WaitUntil([] { return FirebaseManager::kFirstLoginDone.Get() == 1; });
  }

  template <typename T>
  T Await(Future<T> answer) {
    WaitUntil([&] { return answer.IsDone(); });
    return answer.Result();
  }

  // Throws if the board is missing or has fewer than count places, which fails the test.
  std::vector<std::string> Leaders(std::size_t count) {
    FirebaseManager& cloud = *FirebaseManager::Instance();
    const auto board = Await(AnswerWith(cloud, cloud.GetLeaderboardUsers("global")));
    std::vector<std::string> names;
    for (std::size_t place = 0; place < count; ++place) names.push_back(board.value().at(place).nickName);
    return names;
  }
};

TEST(SharedServerTest, TwoPlayersAppearOnEachOthersBoards) {
  // Levels 900 and 901 lift both above the level 1 and 2 players of the access tests, and Bo above
  // Ada.
  OnlineGame ada("Ada", 900, 1);
  ada.Quit();

  {
    // The managers and the platform are reached through global instances, so ada quits first and
    // bo is destroyed before ada starts again.
    OnlineGame bo("Bo", 901, 2);
    EXPECT_THAT(bo.Leaders(2), ElementsAre("Bo", "Ada"));
  }

  ada.Start();
  ada.Wait(1s);
  EXPECT_THAT(ada.Leaders(2), ElementsAre("Bo", "Ada"));
  const std::string token = Json::parse(*ReadFile(ada.dataFolder / "parse_session.json"))["session_token"];
  // The session token may stand in its own file and nowhere else in the data folder. Entries that
  // cannot be read as a file, such as folders, count as empty.
  for (const auto& file : std::filesystem::recursive_directory_iterator(ada.dataFolder.Path())) {
    if (file.path().filename() == "parse_session.json") continue;
    EXPECT_EQ(ReadFile(file).value_or("").find(token), std::string::npos) << file;
  }
}

TEST(SharedServerTest, RemoteValuesArriveAtTheNextStart) {
  OnlineGame game("Cy", 1, 3);
  const Json values = {{"star_hunt_unlock_level", 12}, {"ads_config", {{"adsFreeTime", 30}}}};
  // Written while the game is already running, so the values can only be picked up by the restart.
  game.Await(Platform::Current().http->Send(RawRequest(MasterKey(), "PUT", "/config", {{"params", values}})));

  game.Restart();
  game.WaitUntil([] { return FirebaseManager::Instance()->RemoteConfig().isInitialized; });

  const RemoteConfig& remote = FirebaseManager::Instance()->RemoteConfig();
  EXPECT_EQ(remote.starHuntUnlockLevel, 12);
  EXPECT_EQ(remote.adsConfig.adsFreeTime, 30);
}

}  // namespace
}  // namespace tandrel
