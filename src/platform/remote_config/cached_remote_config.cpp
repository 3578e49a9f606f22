/*
 * Layers remote values: defaults are held in memory, active ones in a JSON file, and Values()
 * merges them anew at each call.
 */
#include "platform/remote_config/cached_remote_config.h"

namespace tandrel {

RemoteValues ToRemoteValues(const nlohmann::json& object) {
  if (!object.is_object()) throw ServiceError("the values are not a JSON object");
  RemoteValues values;
  for (const auto& [key, value] : object.items()) {
    // The text "5" and the number 5 both become "5", and true becomes "true".
    if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

CachedRemoteConfig::CachedRemoteConfig(const std::filesystem::path& dataFolder)
    : active(dataFolder / "remote_config_active.json") {}

Future<> CachedRemoteConfig::SetDefaults(RemoteValues values) {
  defaults = std::move(values);
  return Future<>::Resolved();
}

Future<> CachedRemoteConfig::Activate(RemoteValues values) {
  active.Replace(values);
  return Future<>::Resolved();
}

RemoteValues CachedRemoteConfig::Values() const {
  RemoteValues values = ToRemoteValues(active.Content());
  // insert() leaves existing keys alone, so active values win: active a=1 with defaults a=0 and
  // b=2 gives a=1 and b=2.
  values.insert(defaults.begin(), defaults.end());
  return values;
}

}  // namespace tandrel
