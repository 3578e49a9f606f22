/*
 * Makes one Platform at a time reachable from everywhere through a plain pointer, which the
 * constructor sets, the destructor clears and Current() checks before use.
 */
#include "platform/platform.h"

#include <stdexcept>

#include "platform/ads/ad_mediation.h"
#include "platform/analytics/analytics.h"
#include "platform/attribution/attribution.h"
#include "platform/connectivity/connectivity.h"
#include "platform/consent/consent.h"
#include "platform/country/country_lookup.h"
#include "platform/crash/crash_reporter.h"
#include "platform/device.h"
#include "platform/documents/document_database.h"
#include "platform/feedback/feedback_upload.h"
#include "platform/http/http_client.h"
#include "platform/notifications/notifications.h"
#include "platform/remote_config/remote_config_service.h"
#include "platform/store/purchase_store.h"

namespace tandrel {
namespace {

Platform* currentPlatform = nullptr;

}  // namespace

Platform::Platform() {
  // Thrown before the pointer changes. The destructor does not run for an object whose constructor
  // threw, so the first platform stays current.
  if (currentPlatform) throw std::logic_error("A platform is already set up.");
  currentPlatform = this;
}

// Defined here because destroying the members needs the complete provider types, which the header
// only declares. They are destroyed after this body, when Current() already throws.
Platform::~Platform() {
  currentPlatform = nullptr;
}

Platform& Platform::Current() {
  if (!currentPlatform) throw std::logic_error("No platform is set up.");
  return *currentPlatform;
}

}  // namespace tandrel
