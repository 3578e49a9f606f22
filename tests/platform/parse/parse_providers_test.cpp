/*
 * Puts the Parse document database and remote config in front of a local server that is down,
 * answers rubbish or forgets its sessions. Before its first write the database signs in at /users,
 * keeps the token in a session file and sends it along with each request. Opening a second
 * database on the same session file therefore acts as a restart of the game. The sign-in tests
 * count and compare the requests that the server saw.
 */
#include "engine/core/files.h"
#include "platform/documents/parse_document_database.h"
#include "platform/remote_config/parse_remote_config.h"
#include "support/loopback_server.h"
#include "support/provider_test.h"

// How the providers cope with a server that misbehaves. tests/server/ has them talk to a real one.
namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using Reply = LoopbackServer::Reply;

const Collection kPlayers{"tandrel", "users-dev"};
const nlohmann::json kFields = {{"nick_name", "Ada"}};

// Grants the tokens t1, t2 and so on, and knows only the newest.
struct SignInDesk {
  Reply operator()(const HttpRequest& request) {
    // Each sign-in raises the number, so the token given before it stops working at once.
    if (request.url == "/users") return {201, R"({"sessionToken": "t)" + std::to_string(++granted) + "\"}"};
    const std::pair<std::string, std::string> header{"X-Parse-Session-Token", "t" + std::to_string(granted)};
    // Parse uses code 209 for an invalid session token, which tells the client to sign in again.
    if (std::ranges::count(request.headers, header) == 0) return {400, R"({"code": 209})"};
    return {201, R"({"objectId": "id"})"};
  }

  int granted = 0;
};

// Collects the bodies in the order they arrived, as they show both how often and as whom the
// client signed in.
std::vector<std::string> SignIns(LoopbackServer& server) {
  std::vector<std::string> bodies;
  for (const HttpRequest& request : server.Requests()) {
    if (request.url == "/users") bodies.push_back(request.jsonBody);
  }
  return bodies;
}

class ParseProvidersTest : public ProviderTest {
 protected:
  ParseDocumentDatabase Open(const std::string& url) { return {http, {url, "app"}, sessionFile}; }

  // Tries each kind of request, since a sign-in, a write and a query read different parts of the
  // same answer.
  void ExpectAllRejected(const std::string& url) {
    ParseDocumentDatabase database = Open(url);
    EXPECT_THROW(Await(database.Find(kPlayers, {.limit = 1})), ServiceError);
    EXPECT_THROW(Await(database.Add(kPlayers, kFields)), ServiceError);
    EXPECT_THROW(Await(database.Set(kPlayers, "id", kFields)), ServiceError);
    EXPECT_THROW(Await(database.Update(kPlayers, "id", kFields)), ServiceError);
    EXPECT_THROW(Await(ParseRemoteConfig(http, {url, "app"}, folder.Path()).Fetch()), ServiceError);
  }

  const std::filesystem::path sessionFile = folder / "session.json";
};

TEST_F(ParseProvidersTest, RejectEverythingWhenTheServerIsDownOrAnswersRubbish) {
  ExpectAllRejected(LoopbackServer::DeadUrl());
  // The replies fail at different depths: not JSON, cut off, lacking fields, or with fields of the
  // wrong type. One token contains a line break that would split a header, and one answer holds
  // two documents although the query asks for 1. The reply with code 209 grants a token and
  // refuses it each time, so the client must give up instead of signing in for ever.
  for (const Reply& reply : std::vector<Reply>{
           {200, "<html>Sign in to this network</html>"},
           {200, R"({"results": [{"objectId": "cut sh)"},
           {200, "{}"},
           {200, R"({"results": {}, "params": [], "sessionToken": 7})"},
           {200, R"({"results": [7], "sessionToken": "a\r\nb"})"},
           {200, R"({"results": [{"objectId": "a"}, {"objectId": "one too many"}], "sessionToken": "t"})"},
           {400, R"({"code": 209, "sessionToken": "t"})"},
           {500, R"({"code": "?", "error": [], "results": [], "params": {}})"},
       }) {
    SCOPED_TRACE(reply.body);
    ExpectAllRejected(LoopbackServer(reply).Url());
  }
}

TEST_F(ParseProvidersTest, SignInOncePerInstallAndKeepTheTokenPrivate) {
  LoopbackServer server(SignInDesk{});
  // An unreadable session file must lead to a new sign-in, not to a failure.
  WriteFile(sessionFile, "damaged");

  ParseDocumentDatabase firstRun = Open(server.Url());
  // Still open when the next Add begins, so both writes need a token at the same time and have to
  // share one sign-in.
  const auto overlapping = firstRun.Add(kPlayers, kFields);
  Await(firstRun.Add(kPlayers, kFields));
  Await(overlapping);
  // A new object can know the token only from the file.
  Await(Open(server.Url()).Add(kPlayers, kFields));

  EXPECT_THAT(SignIns(server), SizeIs(1));
  using std::filesystem::perms;
  // The token stands for the user, so other accounts on the machine must not be able to read it.
  EXPECT_EQ(std::filesystem::status(sessionFile).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(ParseProvidersTest, SignInAgainAsTheSameUserWhenTheTokenHasLapsed) {
  LoopbackServer server(SignInDesk{});
  Await(Open(server.Url()).Add(kPlayers, kFields));
  // Signs in past the client, which makes t2 the newest token and leaves t1 in the session file
  // outdated.
  Await(http.Send({.method = "POST", .url = server.Url() + "/users", .jsonBody = "{}"}));

  Await(Open(server.Url()).Add(kPlayers, kFields));

  const std::vector<std::string> signIns = SignIns(server);
  // The "{}" is the test's own request. The third body equals the first, so the client came back
  // with the identity it had kept and did not create another user.
  EXPECT_THAT(signIns, ElementsAre(HasSubstr("anonymous"), "{}", signIns.at(0)));
}

TEST_F(ParseProvidersTest, WriteNothingAsAUserWhoCannotBeRemembered) {
  LoopbackServer server(SignInDesk{});
  // A directory in the place of the session file makes saving it impossible.
  std::filesystem::create_directory(sessionFile);

  EXPECT_THROW(Await(Open(server.Url()).Add(kPlayers, kFields)), ServiceError);

  // Equal counts mean that nothing but sign-ins was sent: the write was held back, as its user
  // would be lost at the next start.
  EXPECT_EQ(server.Requests().size(), SignIns(server).size());
}

}  // namespace
}  // namespace tandrel
