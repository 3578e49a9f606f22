/*
 * Answers questions about the device and the install from the screen, the platform and Firebase.
 */
#include "foundation/device_service.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/firebase_manager.h"

namespace tandrel::DeviceService {

bool IsLongDevice() {
  // The comparison is strict: 1080 by 2160 is not long, 1080 by 2161 is.
  return Screen::Height() > 2 * Screen::Width();
}

std::string GetIDFA() {
  try {
    return Platform::Current().device->AdvertisingId();
  } catch (const std::exception&) {
    Log::Info("exception");
    return {};
  }
}

Task<std::string> GetPseudoId() {
  return FirebaseManager::GetUserPseudoId();
}

}  // namespace tandrel::DeviceService
