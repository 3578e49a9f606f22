/*
 * Tells whether one page can be fetched. An unsuccessful status and a `ServiceError` both count as
 * offline, so neither of them rejects the answer.
 */
#include "platform/connectivity/http_connectivity.h"

#include "platform/answer.h"
#include "platform/http/http_client.h"

namespace tandrel {

HttpConnectivity::HttpConnectivity(HttpClient& http, std::string url) : http(http), url(std::move(url)) {}

Future<bool> HttpConnectivity::Check() {
  return AnswerWith(*this, Probe());
}

Task<bool> HttpConnectivity::Probe() {
  try {
    co_return (co_await http.Send({.url = url, .ignoresBody = true})).IsSuccess();
  } catch (const ServiceError&) {
    co_return false;
  }
}

}  // namespace tandrel
