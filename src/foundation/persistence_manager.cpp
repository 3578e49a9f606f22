/*
 * Sends the player level to analytics as text, reading the stored value at the time of the call.
 */
#include "foundation/persistence_manager.h"

#include "platform/analytics/analytics.h"
#include "platform/platform.h"

namespace tandrel::PersistenceManager {

void ReportPlayerLevel() {
  Platform::Current().analytics->SetUserProperty("player_level", std::to_string(PlayerLevel.Get()));
}

}  // namespace tandrel::PersistenceManager
