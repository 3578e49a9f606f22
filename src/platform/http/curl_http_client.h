#pragma once

#include <memory>
#include <vector>

#include "platform/http/http_client.h"

namespace tandrel {

// Speaks http and https only, and checks certificates against the system's authorities.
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

  // A CURLM.
  void* multi;
  std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace tandrel
