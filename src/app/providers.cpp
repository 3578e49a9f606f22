#include "app/providers.h"

#include "app/configuration.h"
#include "platform/ads/house_ads.h"
#include "platform/analytics/file_analytics.h"
#include "platform/attribution/file_attribution.h"
#include "platform/connectivity/http_connectivity.h"
#include "platform/consent/stored_consent.h"
#include "platform/country/http_country_lookup.h"
#include "platform/crash/file_crash_reporter.h"
#include "platform/device.h"
#include "platform/documents/parse_document_database.h"
#include "platform/documents/sqlite_document_database.h"
#include "platform/feedback/http_feedback_upload.h"
#include "platform/feedback/outbox_feedback_upload.h"
#include "platform/http/curl_http_client.h"
#include "platform/notifications/stored_notifications.h"
#include "platform/platform.h"
#include "platform/remote_config/file_remote_config.h"
#include "platform/remote_config/parse_remote_config.h"
#include "platform/store/test_purchase_store.h"
#include "scenes/providers/consent_sheet.h"
#include "scenes/providers/house_ad_layout.h"
#include "scenes/providers/purchase_sheet_layout.h"

namespace tandrel {
namespace {

// Made at first need, so that a game without addresses has no means of reaching the network.
HttpClient& Http(Platform& platform) {
  if (!platform.http) platform.http = std::make_unique<CurlHttpClient>();
  // The platform keeps ownership; later callers get the same client, so it must not be replaced
  // once providers have been given it.
  return *platform.http;
}

std::unique_ptr<Connectivity> ChooseConnectivity(Platform& platform, const std::string& url) {
  // Without an address there is nothing to ask, so the game counts as online.
  if (url.empty()) return std::make_unique<AlwaysOnline>();
  return std::make_unique<HttpConnectivity>(Http(platform), url);
}

std::unique_ptr<CountryLookup> ChooseCountryLookup(Platform& platform, const std::string& url) {
  // Reads the device at once, so the platform must already have one; `Application::Start` moves it
  // in before installing the providers.
  if (url.empty()) return std::make_unique<FixedCountry>(platform.device->Facts().country);
  return std::make_unique<HttpCountryLookup>(Http(platform), url);
}

std::unique_ptr<FeedbackUpload> ChooseFeedbackUpload(Platform& platform, const std::string& url) {
  // Without an address, feedback gets a folder within the data folder in place of a server.
  if (url.empty()) return std::make_unique<OutboxFeedbackUpload>(platform.dataFolder + "/outbox");
  return std::make_unique<HttpFeedbackUpload>(Http(platform), url);
}

std::unique_ptr<DocumentDatabase> ChooseDocumentDatabase(Platform& platform, const ParseAddress& server,
                                                         bool awaitsLocalWork) {
  const std::string& folder = platform.dataFolder;
  // Testing the address alone is enough, because the configuration refuses an address without an
  // application id and the reverse. Only the local database is told whether to wait for its work.
  if (server.url.empty())
    return std::make_unique<SqliteDocumentDatabase>(folder + "/documents.db", awaitsLocalWork);
  return std::make_unique<ParseDocumentDatabase>(Http(platform), server, folder + "/parse_session.json");
}

std::unique_ptr<RemoteConfigService> ChooseRemoteConfig(Platform& platform, const ParseAddress& server) {
  // Follows the same address as the documents, so both are on the server or both are local.
  if (server.url.empty()) return std::make_unique<FileRemoteConfig>(platform.dataFolder);
  return std::make_unique<ParseRemoteConfig>(Http(platform), server, platform.dataFolder);
}

}  // namespace

void InstallProviders(Platform& platform, const Configuration& configuration, bool awaitsLocalWork) {
  // The five choices below may each create the HTTP client through `Http`, whichever comes first.
  // With no address at all, `platform.http` stays null.
  platform.connectivity = ChooseConnectivity(platform, configuration.connectivityUrl);
  platform.country = ChooseCountryLookup(platform, configuration.countryUrl);
  platform.feedback = ChooseFeedbackUpload(platform, configuration.feedbackUrl);
  platform.documents = ChooseDocumentDatabase(platform, configuration.parse, awaitsLocalWork);
  platform.remoteConfig = ChooseRemoteConfig(platform, configuration.parse);
  // The sheet is passed in from the scenes, as are the purchase sheet and the looks of the house
  // ads.
  platform.consent = std::make_unique<StoredConsent>(ShowConsentSheet);
  platform.analytics = std::make_unique<FileAnalytics>(platform.dataFolder);
  // The tokens are handed over even though the provider works in the data folder.
  platform.attribution = std::make_unique<FileAttribution>(platform.dataFolder, configuration.attribution);
  platform.crashReporter = std::make_unique<FileCrashReporter>(platform.dataFolder);
  platform.store = std::make_unique<TestPurchaseStore>(platform.dataFolder, ShowPurchaseSheet);
  platform.ads = std::make_unique<HouseAds>(configuration.ads, HouseAdLooks());
  // Only the game with a window gives it the desktop's tray.
  platform.notifications = std::make_unique<StoredNotifications>(platform.dataFolder);
}

void PollProviders(Platform& platform) {
  // The client is null when no address was configured. One poll serves all providers that share
  // it.
  if (platform.http) platform.http->Poll();
}

}  // namespace tandrel
