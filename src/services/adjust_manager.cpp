/*
 * Starts the attribution service and passes game events on to it. `StartService` chooses the
 * environment by looking for this device in the remote configuration, then records how long the
 * service took to become enabled. Both senders go through `Track`, which differs for them only in
 * whether revenue is attached.
 */
#include "services/adjust_manager.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/enum_name.h"
#include "engine/core/log.h"
#include "platform/attribution/attribution.h"
#include "platform/platform.h"
#include "services/firebase_manager.h"
#include "services/loading_time_helper.h"

namespace tandrel {
namespace {

void Track(AdjustEventName name, const std::optional<Revenue>& revenue) {
  Platform::Current().attribution->TrackEvent(NameOf(name), revenue);
  Log::Info("Attribution event: {}", NameOf(name));
}

}  // namespace

void AdjustManager::Init() {
  StartRoutine(StartService());
}

void AdjustManager::SendAdjustEvent(AdjustEventName name) {
  Track(name, std::nullopt);
}

void AdjustManager::SendAdjustInAppEvent(double amount, const std::string& currency) {
  Track(AdjustEventName::InApp, Revenue{amount, currency});
}

Task<> AdjustManager::StartService() {
  const bool isTester = std::ranges::any_of(FirebaseManager::Instance()->RemoteConfig().authorizedDevices,
                                            &AuthorizedDevice::IsThisDevice);
  Attribution& service = *Platform::Current().attribution;
  // Taken before `Start`, so the recorded duration covers the call itself as well as the wait.
  const DateTime start = DateTime::UtcNow();
  service.Start(isTester ? AttributionEnvironment::Sandbox : AttributionEnvironment::Production);
  // Suspends the routine until the service reports itself enabled; until then no duration is
  // recorded.
  co_await WaitUntil([&] { return service.IsEnabled(); });
  LoadingTimeHelper::SetAdjustDuration(DateTime::UtcNow() - start);
}

}  // namespace tandrel
