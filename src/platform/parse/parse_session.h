#pragma once

#include <optional>
#include <string>

#include "platform/parse/parse_client.h"

namespace tandrel {

// This install's anonymous user. It signs in when it is first needed, and again, as the same user, when the
// server has forgotten its token. The token and the secret id behind it are kept in a file that only its
// owner can read.
class ParseSession : public Trackable {
 public:
  ParseSession(ParseClient& client, std::string path);

  // Like `ParseClient::Call`, as this user.
  Task<nlohmann::json> Call(std::string method, std::string path, nlohmann::json body);

 private:
  Task<std::string> Token();
  Task<std::string> SignIn();

  ParseClient& client;
  std::string file;
  std::string anonymousId;
  std::string token;
  // Calls that overlap share one sign-in.
  std::optional<Future<std::string>> signIn;
};

}  // namespace tandrel
