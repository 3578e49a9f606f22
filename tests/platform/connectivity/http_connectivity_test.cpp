/*
 * Checks the online test against local servers that answer well, answer with an error, or are not
 * there.
 */
#include "platform/connectivity/http_connectivity.h"

#include "support/loopback_server.h"
#include "support/provider_test.h"

namespace tandrel {
namespace {

using HttpConnectivityTest = ProviderTest;

TEST_F(HttpConnectivityTest, IsOnlineOnlyWhenThePageLoads) {
  const LoopbackServer working(LoopbackServer::Reply{.status = 204});
  const LoopbackServer failing(LoopbackServer::Reply{.status = 503});

  EXPECT_TRUE(Await(HttpConnectivity(http, working.Url()).Check()));
  // A 503 proves that something answered, yet it still counts as offline. A failed connection has
  // to give false, not an exception.
  EXPECT_FALSE(Await(HttpConnectivity(http, failing.Url()).Check()));
  EXPECT_FALSE(Await(HttpConnectivity(http, LoopbackServer::DeadUrl()).Check()));
}

}  // namespace
}  // namespace tandrel
