#pragma once

// The rights to the shop's coin gifts, which both refill once a calendar day.
namespace tandrel::DailyGifts {

inline constexpr int kFreeClaims = 1;
inline constexpr int kRewardedClaims = 10;

// Refills on the first call of each new day. A save that has no record of its last refill goes by
// `isDayChangedSinceLastSession`.
void RefillIfDue(bool isDayChangedSinceLastSession);
int CalculateCountDownTime();

// Adds today to the list of days on which the free gift was taken.
void SetGiftClaimed();

}  // namespace tandrel::DailyGifts
