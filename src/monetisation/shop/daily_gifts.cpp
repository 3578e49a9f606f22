#include "monetisation/shop/daily_gifts.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/strings.h"
#include "foundation/persistence_manager.h"

namespace tandrel::DailyGifts {
namespace {

using PersistenceManager::DailyGiftClaimedDays;

constexpr StoredText kRefillDate{"DailyGiftRefillDate"};
constexpr const char* kDatePattern = "yyyyMMdd";

std::optional<DateTime> LastRefill() {
  return DateTime::Parse(kRefillDate.Get(), kDatePattern);
}

// The list has no years, so only its last entry can be today.
bool IsGiftClaimed(DateTime day) {
  return ParseNumber(Split(DailyGiftClaimedDays.Get(), ',').back()) == day.DayOfYear();
}

}  // namespace

void RefillIfDue(bool isDayChangedSinceLastSession) {
  const DateTime today = DateTime::Today();
  const std::optional<DateTime> last = LastRefill();
  // A traveller can fall back by a day, and waits that out. A date further ahead came from a wrong clock.
  if (last == today || last == today.AddDays(1)) return;

  if (last ? *last < today : isDayChangedSinceLastSession) {
    if (last || !IsGiftClaimed(today)) PersistenceManager::DailyGiftRight.Set(kFreeClaims);
    PersistenceManager::DailyRewardedRight.Set(kRewardedClaims);
  }
  kRefillDate.Set(today.ToString(kDatePattern));
}

int CalculateCountDownTime() {
  const DateTime day = std::max(DateTime::Today(), LastRefill().value_or(DateTime()));
  return static_cast<int>(WholeSeconds(day.AddDays(1) - DateTime::Now()));
}

void SetGiftClaimed() {
  const std::string earlier = DailyGiftClaimedDays.Get();
  const std::string today = std::to_string(DateTime::Today().DayOfYear());
  DailyGiftClaimedDays.Set(IsBlank(earlier) ? today : earlier + "," + today);
}

}  // namespace tandrel::DailyGifts
