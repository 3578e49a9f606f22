/*
 * Fetches a JSON object and answers with its country code. Errors thrown in `Ask` become
 * rejections through `AnswerWith`.
 */
#include "platform/country/http_country_lookup.h"

#include <nlohmann/json.hpp>

#include "platform/answer.h"
#include "platform/http/responses.h"

namespace tandrel {

HttpCountryLookup::HttpCountryLookup(HttpClient& http, std::string url) : http(http), url(std::move(url)) {}

Future<std::string> HttpCountryLookup::FindCountryCode() {
  return AnswerWith(*this, Ask());
}

Task<std::string> HttpCountryLookup::Ask() {
  const HttpResponse response = co_await http.Send({.url = url});
  RequireSuccess(response);
  const nlohmann::json code = ReadJsonObject(response)["country"];
  // A null code gives an empty string, while a number makes `get` throw.
  co_return code.is_null() ? std::string() : code.get<std::string>();
}

}  // namespace tandrel
