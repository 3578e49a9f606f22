#pragma once

#include <string>

#include "platform/connectivity/connectivity.h"

namespace tandrel {

class HttpClient;

// Online means that a GET of one page succeeds.
class HttpConnectivity : public Connectivity, public Trackable {
 public:
  HttpConnectivity(HttpClient& http, std::string url);

  Future<bool> Check() override;

 private:
  Task<bool> Probe();

  HttpClient& http;
  std::string url;
};

}  // namespace tandrel
