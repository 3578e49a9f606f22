#pragma once

#include "platform/parse/parse_client.h"
#include "platform/remote_config/cached_remote_config.h"

namespace tandrel {

// Fetches the parameters of a Parse Server's config.
class ParseRemoteConfig : public CachedRemoteConfig {
 public:
  ParseRemoteConfig(HttpClient& http, ParseAddress address, const std::filesystem::path& dataFolder);

  Future<RemoteValues> Fetch() override;

 private:
  Task<RemoteValues> Download();

  ParseClient client;
};

}  // namespace tandrel
