#include "platform/parse/parse_session.h"

#include <algorithm>
#include <random>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "platform/answer.h"

namespace tandrel {
namespace {

// Whoever knows the id is the user, so it must not come from the game's seeded random source.
std::string NewAnonymousId() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

// Anything else could not be sent in a header, and so would never be replaced.
bool IsToken(const std::string& text) {
  constexpr std::size_t kMaxLength = 256;
  return !text.empty() && text.size() <= kMaxLength &&
         std::ranges::all_of(text, [](char c) { return c > ' ' && c <= '~'; });
}

}  // namespace

ParseSession::ParseSession(ParseClient& client, std::string path) : client(client), file(std::move(path)) {
  const Json saved = ParseJson(ReadFile(file).value_or("")).value_or(Json());
  ReadField(saved, "anonymous_id", anonymousId);
  ReadField(saved, "session_token", token);
}

Task<Json> ParseSession::Call(std::string method, std::string path, Json body) {
  const std::string tried = co_await Token();
  try {
    co_return co_await client.Call(method, path, body, tried);
  } catch (const ParseError& error) {
    if (error.code != ParseError::kInvalidSessionToken) throw;
  }
  if (token == tried) token.clear();
  co_return co_await client.Call(method, path, body, co_await Token());
}

Task<std::string> ParseSession::Token() {
  if (IsToken(token)) co_return token;
  if (!signIn || signIn->IsDone()) signIn = AnswerWith(*this, SignIn());
  co_return co_await *signIn;
}

Task<std::string> ParseSession::SignIn() {
  if (anonymousId.empty()) anonymousId = NewAnonymousId();
  const Json user =
      co_await client.Call("POST", "/users", {{"authData", {{"anonymous", {{"id", anonymousId}}}}}});
  std::string granted;
  ReadField(user, "sessionToken", granted);
  if (!IsToken(granted)) throw ServiceError("the server gave no session token");

  // Saved before it is used: a document written by a user who is then forgotten could never be changed.
  const Json saved = {{"anonymous_id", anonymousId}, {"session_token", granted}};
  WriteFile(file, saved.dump(), FileAccess::OwnerOnly);
  token = granted;
  co_return granted;
}

}  // namespace tandrel
