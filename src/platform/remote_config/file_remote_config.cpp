/*
 * Reads the values from a local file anew at each Fetch(), and answers with a future that is
 * already settled.
 */
#include "platform/remote_config/file_remote_config.h"

#include "engine/core/files.h"
#include "engine/core/json.h"

namespace tandrel {

FileRemoteConfig::FileRemoteConfig(const std::filesystem::path& dataFolder)
    : CachedRemoteConfig(dataFolder), path(dataFolder / "remote_config.json") {}

Future<RemoteValues> FileRemoteConfig::Fetch() {
  using Answer = Future<RemoteValues>;
  std::error_code error;
  // Only a file known to be absent counts as having no values. If the check itself fails, the read
  // below decides.
  if (!std::filesystem::exists(path, error) && !error) return Answer::Resolved();

  const auto json = ParseJson(ReadFile(path).value_or(""));
  if (!json || !json->is_object()) return Answer::Rejected(path.string() + " does not hold a JSON object");
  return Answer::Resolved(ToRemoteValues(*json));
}

}  // namespace tandrel
