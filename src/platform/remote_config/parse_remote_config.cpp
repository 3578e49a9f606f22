/*
 * Fetches the values over the network: Fetch() wraps the coroutine Download() in a future for its
 * caller.
 */
#include "platform/remote_config/parse_remote_config.h"

#include "platform/answer.h"

namespace tandrel {

ParseRemoteConfig::ParseRemoteConfig(HttpClient& http, ParseAddress address,
                                     const std::filesystem::path& dataFolder)
    : CachedRemoteConfig(dataFolder), client(http, std::move(address)) {}

Future<RemoteValues> ParseRemoteConfig::Fetch() {
  return AnswerWith(client, Download());
}

Task<RemoteValues> ParseRemoteConfig::Download() {
  nlohmann::json config = co_await client.Call("GET", "/config");
  // If "params" is absent, the lookup adds a null, which ToRemoteValues() rejects with a
  // `ServiceError`.
  co_return ToRemoteValues(config["params"]);
}

}  // namespace tandrel
