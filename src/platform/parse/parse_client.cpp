/*
 * Makes one call to a Parse server and gives its JSON answer or throws. Call() builds the request
 * from the address, the body and the token, waits for the HTTP client, and leaves the judgement of
 * the answer to ReadAnswer().
 */
#include "platform/parse/parse_client.h"

#include <fmt/core.h>

#include "engine/core/json.h"
#include "platform/http/responses.h"
#include "platform/http/url.h"

namespace tandrel {
namespace {

// The remote configuration may hold many levels.
constexpr std::size_t kMaxAnswerBytes = 4 << 20;
// A large body, such as mail with log files, is given the time that it needs at this rate.
constexpr double kSlowestBytesPerSecond = 50'000;

// The body is parsed before the status is judged, because a refusal carries its code and reason
// there. A failure whose body is no JSON object therefore surfaces as a plain `ServiceError`,
// without a code.
Json ReadAnswer(const HttpResponse& response) {
  Json answer = ReadJsonObject(response);
  if (response.IsSuccess()) return answer;
  int code = 0;
  std::string reason;
  ReadField(answer, "code", code);
  ReadField(answer, "error", reason);
  throw ParseError(code, fmt::format("HTTP status {}, error {}: {:.200}", response.status, code, reason));
}

}  // namespace

ParseClient::ParseClient(HttpClient& http, ParseAddress address) : http(http), address(std::move(address)) {}

// The texts and the body are taken by value, so they live in the coroutine's own frame while it is
// suspended.
Task<Json> ParseClient::Call(std::string method, std::string path, Json body, std::string sessionToken) {
  HttpRequest request{.method = std::move(method),
                      .url = JoinUrl(address.url, path),
                      .headers = {{"X-Parse-Application-Id", address.applicationId}},
                      .jsonBody = body.is_null() ? "" : ToJsonText(body),
                      .maxAnswerBytes = kMaxAnswerBytes};
  // Added to the request's default: a body of 5,000,000 bytes gets 100 seconds on top of the 15.
  request.timeout += Seconds(static_cast<double>(request.jsonBody.size()) / kSlowestBytesPerSecond);
  if (!sessionToken.empty()) request.headers.emplace_back("X-Parse-Session-Token", std::move(sessionToken));
  co_return ReadAnswer(co_await http.Send(std::move(request)));
}

}  // namespace tandrel
