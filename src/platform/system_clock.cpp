/*
 * Reads the time and the local offset from UTC from the operating system.
 */
#include "platform/system_clock.h"

#include <ctime>

namespace tandrel {

DateTime SystemClock::UtcNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixMilliseconds(0) + std::chrono::duration_cast<TimeSpan>(sinceEpoch);
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
  const std::time_t moment = utc.UnixMilliseconds() / 1000;
  std::tm local{};
  // The offset is in seconds east of UTC, with daylight saving at that moment included.
  return std::chrono::seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

}  // namespace tandrel
