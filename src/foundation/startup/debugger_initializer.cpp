/*
 * Waits for the remote configuration, then opens the mediation debugger in marketing mode and, for
 * a device on the authorized list, sets an analytics property and starts the console.
 */
#include "foundation/startup/debugger_initializer.h"

#include "engine/core/log.h"
#include "foundation/persistence_manager.h"
#include "platform/ads/ad_mediation.h"
#include "platform/analytics/analytics.h"
#include "platform/platform.h"
#include "services/firebase_manager.h"

namespace tandrel {

void DebuggerInitializer::Start() {
  Spawn(CheckDevice());
}

Task<> DebuggerInitializer::CheckDevice() {
  // The device list is part of the remote configuration, so reading it must wait until this is
  // ready.
  co_await FirebaseManager::RemoteConfigReady();
  if (PersistenceManager::MarketingMode.Get() == 1) Platform::Current().ads->ShowMediationDebugger();
  for (const AuthorizedDevice& device : FirebaseManager::Instance()->RemoteConfig().authorizedDevices) {
    if (!device.IsThisDevice()) continue;
    Platform::Current().analytics->SetUserProperty("test_user", "true");
    Log::Info("Authorized device {} of {}", device.id, device.owner);
    startConsole();
  }
}

}  // namespace tandrel
