#pragma once

#include <string>

#include "platform/country/country_lookup.h"

namespace tandrel {

class HttpClient;

// Asks a geolocation service that answers a JSON object with the code under "country".
class HttpCountryLookup : public CountryLookup, public Trackable {
 public:
  HttpCountryLookup(HttpClient& http, std::string url);

  Future<std::string> FindCountryCode() override;

 private:
  Task<std::string> Ask();

  HttpClient& http;
  std::string url;
};

}  // namespace tandrel
