/*
 * Runs one endless routine that asks the platform for the connection, raises the event when the
 * answer turns from unreachable to reachable, and waits before asking again.
 */
#include "foundation/internet_manager.h"

#include "engine/core/log.h"
#include "platform/connectivity/connectivity.h"
#include "platform/platform.h"

namespace tandrel {
namespace {

constexpr Seconds kCheckInterval = 10s;

}  // namespace

void InternetManager::Start() {
  StartRoutine(Watch());
}

Task<> InternetManager::Watch() {
  while (true) {
    const bool isReachable = co_await Platform::Current().connectivity->Check();
    if (isReachable && !isConnected) {
      Log::Info("Internet is back to Online");
      // Guarded, so that a failing handler doesn't end the routine and all later checks with it.
      RunGuarded("a handler of InternetIsBack", InternetIsBack);
    }
    isConnected = isReachable;
    co_await Delay(kCheckInterval);
  }
}

}  // namespace tandrel
