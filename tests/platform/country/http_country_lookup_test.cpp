/*
 * Feeds prepared answers from a local server to the country lookup and checks the code or the
 * error that comes out.
 */
#include "platform/country/http_country_lookup.h"

#include "support/loopback_server.h"
#include "support/provider_test.h"

namespace tandrel {
namespace {

class HttpCountryLookupTest : public ProviderTest {
 protected:
  std::string CodeFrom(int status, std::string body) {
    // Has to live until Await returns, because the request is answered while waiting.
    const LoopbackServer server(LoopbackServer::Reply{status, std::move(body)});
    return Await(HttpCountryLookup(http, server.Url()).FindCountryCode());
  }
};

TEST_F(HttpCountryLookupTest, ReadsTheCodeIfThereIsOne) {
  EXPECT_EQ(CodeFrom(200, R"({"ip": "::1", "country": "TR"})"), "TR");
  // A valid answer without a country is no error.
  EXPECT_EQ(CodeFrom(200, R"({"ip": "::1"})"), "");
}

TEST_F(HttpCountryLookupTest, RejectsRefusalsAndRubbish) {
  // Brackets nested 200,000 deep would exhaust the stack of a reader that recurses.
  const std::string abyss = R"({"country":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";

  EXPECT_THROW(CodeFrom(429, R"({"country": "TR"})"), ServiceError);
  for (const std::string& body : std::vector<std::string>{"", "<html>", "[]", R"({"country": 90})", abyss}) {
    EXPECT_THROW(CodeFrom(200, body), ServiceError) << body.substr(0, 20);
  }
}

}  // namespace
}  // namespace tandrel
