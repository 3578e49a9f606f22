/*
 * Two independent routines share `process`. One is started by the request and takes it from
 * started to one of the two finished states; the other begins with the component and polls it
 * until it is finished, then sends the event. The request itself only waits, with a time limit,
 * and cancels nothing when that runs out.
 */
#include "foundation/startup/gdpr_consent_manager.h"

#include "engine/core/log.h"
#include "foundation/stored_value.h"
#include "platform/consent/consent.h"
#include "platform/platform.h"
#include "services/analytics/app_events.h"
#include "services/firebase_manager.h"

namespace tandrel {
namespace {

constexpr StoredInt kEventSent{"gdpr_consent_event_sent"};
constexpr Seconds kRequestTimeout = 60s;
constexpr Seconds kRequestPoll = 1s;
constexpr Seconds kReportPoll = 5s;

}  // namespace

Task<> GDPRConsentManager::GDPRConsentRequest() {
  Log::Info("GDPR Consent status: {}", NameOf(Platform::Current().consent->Status()));
  process = GDPRConsentProcess::started;
  Spawn(GatherConsent());

  const Delay timeout(kRequestTimeout);
  do {
    co_await Delay(kRequestPoll);
  } while (!IsFinished() && !timeout.IsDone());
}

void GDPRConsentManager::Start() {
  StartRoutine(ReportOutcome());
}

Task<> GDPRConsentManager::GatherConsent() {
  Consent& consent = *Platform::Current().consent;
  // Tells the two awaits apart in the handler: a failed update is not logged, a failure after it
  // is. Both end as completed_with_error.
  bool isUpdated = false;
  try {
    co_await consent.UpdateInformation(/*isUnderAgeOfConsent=*/false);
    isUpdated = true;
    co_await consent.ShowFormIfRequired();
    process = GDPRConsentProcess::completed;
  } catch (const std::exception& error) {
    if (isUpdated) Log::Error("Consent gathering failed with forError{}", error.what());
    process = GDPRConsentProcess::completed_with_error;
  }
}

Task<> GDPRConsentManager::ReportOutcome() {
  // Also waits through not_started, so this may begin long before the request does.
  do {
    co_await Delay(kReportPoll);
  } while (!IsFinished());

  Log::Info("GDPR consent gathered with in event process: {}", NameOf(process));
  // The stored flag outlives the session, so later launches log their outcome but send no second
  // event.
  if (kEventSent.Get() != 0) co_return;
  FirebaseManager::SendEvent(
      GDPRConsentObtainedAnalyticsEvent(process == GDPRConsentProcess::completed ? "obtained" : "fail"));
  kEventSent.Set(1);
}

bool GDPRConsentManager::IsFinished() const {
  return process == GDPRConsentProcess::completed || process == GDPRConsentProcess::completed_with_error;
}

}  // namespace tandrel
