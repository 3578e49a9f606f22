#pragma once

#include "platform/json_files.h"
#include "platform/remote_config/remote_config_service.h"

namespace tandrel {

// From a JSON object: a text stands for itself, any other value for its JSON text, and null for none. Throws
// `ServiceError` when it is not an object.
RemoteValues ToRemoteValues(const nlohmann::json& object);

// What the providers share, which is all but `Fetch`. The active values are kept in the data folder, so that
// a start without an answer uses those of the last start that had one.
class CachedRemoteConfig : public RemoteConfigService {
 public:
  explicit CachedRemoteConfig(const std::filesystem::path& dataFolder);

  Future<> SetDefaults(RemoteValues values) override;
  Future<> Activate(RemoteValues values) override;
  RemoteValues Values() const override;

 private:
  RemoteValues defaults;
  JsonObjectFile active;
};

}  // namespace tandrel
