#pragma once

#include "platform/remote_config/cached_remote_config.h"

namespace tandrel {

// Fetches from "remote_config.json" in the data folder. Without that file there are no remote values.
class FileRemoteConfig : public CachedRemoteConfig {
 public:
  explicit FileRemoteConfig(const std::filesystem::path& dataFolder);

  Future<RemoteValues> Fetch() override;

 private:
  std::filesystem::path path;
};

}  // namespace tandrel
