#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "engine/task/future.h"

namespace tandrel {

// One part of a multipart/form-data body: a file if it has a file name, otherwise a text field.
struct FormPart {
  std::string name;
  std::string content;
  std::string fileName = {};
  std::string contentType = {};
};

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers = {};
  // At most one of these two is given.
  std::string jsonBody = {};
  std::vector<FormPart> form = {};
  // For the whole exchange, in real time.
  Seconds timeout = 15s;
  // A longer answer fails the request.
  std::size_t maxAnswerBytes = 1 << 20;
  // Only the status is wanted, so the body may be of any size.
  bool ignoresBody = false;
};

struct HttpResponse {
  int status = 0;
  std::string body;

  bool IsSuccess() const { return status >= 200 && status < 300; }
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Resolves with whatever status the server gives, and is rejected when no complete answer arrives.
  virtual Future<HttpResponse> Send(HttpRequest request) = 0;

  // Moves the open requests on without blocking. The frame loop calls it once a frame.
  virtual void Poll() = 0;

  // For runs on a virtual clock, whose frames would outrun any server: blocks until every open request has
  // been answered or has been open for `patience` of real time.
  virtual void AwaitAnswers(Seconds patience) = 0;
};

}  // namespace tandrel
