/*
 * Tries the HTTP client of the fixture against local servers that answer, stall, redirect or
 * present a certificate of their own. Requests return futures, which Await or a loop of Poll and
 * frames drives to their end. An HTTP error status is an ordinary answer here; a rejection means
 * that no acceptable answer came.
 */
#include "engine/core/files.h"
#include "support/loopback_server.h"
#include "support/provider_test.h"

namespace tandrel {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using Reply = LoopbackServer::Reply;
using CurlHttpClientTest = ProviderTest;

TEST_F(CurlHttpClientTest, SendsMethodHeadersAndBodyAndGivesAnyStatus) {
  LoopbackServer server(Reply{.status = 404, .body = "gone"});

  const HttpResponse response = Await(http.Send(
      {.method = "PUT", .url = server.Url() + "/a?b=1", .headers = {{"X-Key", "k"}}, .jsonBody = "[1]"}));

  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.body, "gone");
  const HttpRequest seen = server.Requests().at(0);
  EXPECT_EQ(seen.method + " " + seen.url + " " + seen.jsonBody, "PUT /a?b=1 [1]");
  EXPECT_THAT(seen.headers, Contains(Pair("X-Key", "k")));
  // The request did not set this header; the client adds it for a JSON body.
  EXPECT_THAT(seen.headers, Contains(Pair("Content-Type", "application/json")));
}

TEST_F(CurlHttpClientTest, AStalledServerHoldsUpNeitherFramesNorOtherRequests) {
  const LoopbackServer stalled(Reply{.stalls = true});
  const LoopbackServer quick(Reply{});
  // With an hour to wait, this request cannot end by its timeout during the test, so it is still
  // open at the check below.
  const auto slow = http.Send({.url = stalled.Url(), .timeout = 1h});
  const auto fast = http.Send({.url = quick.Url()});

  // Polls by hand instead of using Await, so both requests advance together while frames go on.
  while (!fast.IsDone()) {
    http.Poll();
    RunFrames();
  }

  EXPECT_EQ(fast.Result().status, 200);
  EXPECT_FALSE(slow.IsDone());
}

TEST_F(CurlHttpClientTest, RejectsWhatIsLateUnreachableUntrustedOrNotHttp) {
  const LoopbackServer stalled(Reply{.stalls = true});
  LoopbackServer impostor(Reply{}, LoopbackServer::Protocol::SelfSignedHttps);
  WriteFile(folder / "secret", "secret");
  const std::string file = "file://" + (folder / "secret").string();
  // Redirects to a local file, which would otherwise be a way round the refusal of file addresses.
  const LoopbackServer decoy(Reply{.status = 302, .location = file});

  // The missing first letter lets the check match either capitalisation.
  EXPECT_THAT(Refusal(http.Send({.url = stalled.Url(), .timeout = 20ms})), HasSubstr("imed out"));
  EXPECT_THAT(Refusal(http.Send({.url = LoopbackServer::DeadUrl()})), HasSubstr("connect"));
  EXPECT_THAT(Refusal(http.Send({.url = impostor.Url()})), HasSubstr("certificate"));
  // The connection must fail before the request is sent, not after the server has seen it.
  EXPECT_THAT(impostor.Requests(), IsEmpty());
  EXPECT_THAT(Refusal(http.Send({.url = file})), HasSubstr("Protocol"));
  EXPECT_THAT(Refusal(http.Send({.url = decoy.Url()})), HasSubstr("Protocol"));
  // Sent as it is, the value would end its line and add a second header, C.
  EXPECT_THAT(Refusal(http.Send({.url = decoy.Url(), .headers = {{"A", "b\r\nC: d"}}})),
              HasSubstr("line break"));
}

TEST_F(CurlHttpClientTest, BoundsTheAnswerUnlessItsBodyIsIgnored) {
  const LoopbackServer server(Reply{.body = std::string(100'000, 'x')});

  // The limit is inclusive: 100,000 bytes fit exactly, and one byte less is refused. An ignored
  // body is not measured, so even a limit of 1 does no harm.
  EXPECT_EQ(Await(http.Send({.url = server.Url(), .maxAnswerBytes = 100'000})).body.size(), 100'000u);
  EXPECT_THAT(Refusal(http.Send({.url = server.Url(), .maxAnswerBytes = 99'999})), HasSubstr("too long"));
  EXPECT_EQ(Await(http.Send({.url = server.Url(), .maxAnswerBytes = 1, .ignoresBody = true})).status, 200);
}

TEST_F(CurlHttpClientTest, FollowsARedirectButNeverWithItsHeaders) {
  LoopbackServer target(Reply{});
  const LoopbackServer moved(Reply{.status = 302, .location = target.Url()});

  // With a header of its own the request stops at the redirect and returns the 302, so the token
  // never reaches the other server. The same address without headers is followed to its 200.
  EXPECT_EQ(Await(http.Send({.url = moved.Url(), .headers = {{"X-Token", "t"}}})).status, 302);
  EXPECT_THAT(target.Requests(), IsEmpty());
  EXPECT_EQ(Await(http.Send({.url = moved.Url()})).status, 200);
}

}  // namespace
}  // namespace tandrel
