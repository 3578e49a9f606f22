#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/file_analytics.h"
#include "platform/remote_config/cached_remote_config.h"
#include "support/platform_test.h"

namespace tandrel {

// Analytics whose answers a test can replace.
class ScriptedAnalytics : public FileAnalytics {
 public:
  using FileAnalytics::FileAnalytics;

  Future<bool> CheckDependencies() override {
    return dependencies ? *dependencies : FileAnalytics::CheckDependencies();
  }
  Future<std::string> GetAppInstanceId() override {
    return instanceId ? *instanceId : FileAnalytics::GetAppInstanceId();
  }

  std::optional<Future<bool>> dependencies;
  std::optional<Future<std::string>> instanceId;
};

// A remote configuration whose fetch hangs until the test settles it.
class ScriptedRemoteConfig : public CachedRemoteConfig {
 public:
  using CachedRemoteConfig::CachedRemoteConfig;

  Future<> SetDefaults(RemoteValues values) override {
    return refusesDefaults ? Future<>::Rejected("no defaults") : CachedRemoteConfig::SetDefaults(values);
  }
  Future<RemoteValues> Fetch() override { return fetch; }

  bool refusesDefaults = false;
  Future<RemoteValues> fetch;
};

// The offline providers, with what they write at hand.
class ServicesTest : public PlatformTest {
 protected:
  using PlatformTest::PlatformTest;

  // Adds the managers of a run and lets them come up, with these values in "remote_config.json".
  void StartServices(const nlohmann::json& remoteValues = nlohmann::json::object());

  // Of a file in the data folder.
  std::vector<nlohmann::ordered_json> Records(const std::string& file) const;
  std::vector<std::string> RecordNames(const std::string& file) const;
  nlohmann::json Content(const std::string& file) const;
  // The parameters of each analytics event of that name.
  std::vector<nlohmann::ordered_json> Events(const std::string& name) const;
};

}  // namespace tandrel
