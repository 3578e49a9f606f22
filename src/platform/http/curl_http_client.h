#pragma once

#include <memory>
#include <vector>

#include "platform/http/http_client.h"

namespace tandrel {

// Speaks http and https only, and checks certificates against the system's authorities. It loads libcurl
// with its first request; where there is none, every request fails.
class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient();
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;
  ~CurlHttpClient() override;

  Future<HttpResponse> Send(HttpRequest request) override;
  void Poll() override;
  void AwaitAnswers(Seconds patience) override;

 private:
  class Transfer;

  // A CURLM, from the first request on.
  void* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace tandrel
