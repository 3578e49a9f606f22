#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/task/future.h"
#include "platform/parse/parse_address.h"

namespace tandrel {

class HttpClient;

// A refusal that the server explained with one of its error codes.
class ParseError : public ServiceError {
 public:
  static constexpr int kObjectNotFound = 101;
  static constexpr int kInvalidSessionToken = 209;

  ParseError(int code, const std::string& message) : ServiceError(message), code(code) {}

  const int code;
};

// Parse Server's REST API. Every call gives a JSON object or throws `ServiceError`.
class ParseClient : public Trackable {
 public:
  ParseClient(HttpClient& http, ParseAddress address);

  // `path` begins with a slash and is escaped already. A null body is none; so is an empty token.
  Task<nlohmann::json> Call(std::string method, std::string path, nlohmann::json body = {},
                            std::string sessionToken = {});

 private:
  HttpClient& http;
  ParseAddress address;
};

}  // namespace tandrel
