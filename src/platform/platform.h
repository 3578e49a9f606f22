#pragma once

#include <memory>
#include <string>

#include "platform/settings_store.h"

namespace tandrel {

class AdMediation;
class Analytics;
class Attribution;
class Connectivity;
class Consent;
class CountryLookup;
class CrashReporter;
class Device;
class DocumentDatabase;
class FeedbackUpload;
class HttpClient;
class Notifications;
class PurchaseStore;
class RemoteConfigService;

// The providers that one run of the game talks to. It outlives the engine, whose hooks still use it.
class Platform {
 public:
  Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  ~Platform();

  static Platform& Current();

  // Where everything that the game keeps is stored.
  std::string dataFolder;
  std::unique_ptr<SettingsStore> settings;
  std::unique_ptr<Device> device;
  // Absent unless an address is configured. It comes before the providers that use it.
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<Connectivity> connectivity;
  std::unique_ptr<CountryLookup> country;
  std::unique_ptr<FeedbackUpload> feedback;
  std::unique_ptr<DocumentDatabase> documents;
  std::unique_ptr<RemoteConfigService> remoteConfig;
  std::unique_ptr<Consent> consent;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Attribution> attribution;
  std::unique_ptr<CrashReporter> crashReporter;
  std::unique_ptr<PurchaseStore> store;
  std::unique_ptr<AdMediation> ads;
  std::unique_ptr<Notifications> notifications;
};

inline SettingsStore& Settings() {
  return *Platform::Current().settings;
}

}  // namespace tandrel
