/*
 * Turns one count of ticks since the start of year 1 into calendar fields and text, and back.
 * Chrono counts days from 1970, so both directions shift by the days before the Unix epoch. The
 * constructor, the sums and the conversion from Unix time end in FromTicks, whose clamp keeps the
 * count from being negative; the plain divisions and remainders that read the fields rely on that.
 * UtcNow and ToLocalTime go through the current engine's clock.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/engine.h"

namespace tandrel {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksPerDay = TimeSpan(chrono::days(1)).count();
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * kTicksPerDay;
// The last tick of 31 December 9999: one less than the ticks in the 3,652,059 days of years 1 to
// 9999.
constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

// ToString and Parse keep their values in arrays of this same order, so the index of a field here
// is its index there. Case tells months (MM) from minutes (mm).
constexpr std::array<std::string_view, 6> kNumberFields = {"yyyy", "MM", "dd", "HH", "mm", "ss"};
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

chrono::sys_days DayOf(std::int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / kTicksPerDay - kDaysBeforeUnixEpoch));
}

std::optional<std::size_t> NumberFieldAt(std::string_view pattern) {
  for (std::size_t field = 0; field < kNumberFields.size(); ++field) {
    if (pattern.starts_with(kNumberFields[field])) return field;
  }
  return std::nullopt;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // Years 0 and 10,000 lie just beyond the range, so a year that is too small or too large still
  // lands outside it and FromTicks pins the result to an end. A day that the month lacks rolls
  // over: 31 April becomes 1 May.
  const chrono::sys_days date = chrono::year(std::clamp(year, 0, 10'000)) / month / day;
  const TimeSpan sinceEpoch =
      date.time_since_epoch() + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
  *this = FromTicks(kUnixEpochTicks + sinceEpoch.count());
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
  DateTime result;
  result.ticks = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
  return result;
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  constexpr std::int64_t kLimit = kMaxTicks / kTicksPerMillisecond;
  // The clamp comes before the multiplication, which could otherwise overflow.
  return FromTicks(kUnixEpochTicks + std::clamp(milliseconds, -kLimit, kLimit) * kTicksPerMillisecond);
}

DateTime DateTime::UtcNow() {
  return Engine::Current().Clock().UtcNow();
}

DateTime DateTime::Now() {
  return UtcNow().ToLocalTime();
}

DateTime DateTime::ToLocalTime() const {
  return *this + Engine::Current().Clock().UtcOffset(*this);
}

std::int64_t DateTime::UnixMilliseconds() const {
  return (ticks - kUnixEpochTicks) / kTicksPerMillisecond;
}

int DateTime::Year() const {
  return static_cast<int>(chrono::year_month_day(DayOf(ticks)).year());
}

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks)).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks)).day()));
}

int DateTime::DayOfYear() const {
  return static_cast<int>((ticks - DateTime(Year(), 1, 1).ticks) / kTicksPerDay) + 1;
}

int DateTime::DayOfWeek() const {
  return static_cast<int>(chrono::weekday(DayOf(ticks)).c_encoding());
}

DateTime DateTime::Date() const {
  return *this - TimeOfDay();
}

TimeSpan DateTime::TimeOfDay() const {
  return TimeSpan(ticks % kTicksPerDay);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

DateTime DateTime::AddMonths(int months) const {
  // Months counted from January of year 0. For 31 January 2024 plus one month the index is 24,289,
  // which gives year 2024 and month 2, and the day drops to 29.
  const int index = std::max(0, Year() * 12 + Month() - 1 + months);
  const int year = index / 12;
  const int month = index % 12 + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Both terms are at most kMaxTicks in size, so their sum fits in 64 bits before FromTicks clamps
  // it.
  return FromTicks(ticks + std::clamp(span.count(), -kMaxTicks, kMaxTicks));
}

std::string DateTime::ToString(std::string_view pattern) const {
  // The second of the day: 3,725 splits below into 1 hour, 2 minutes and 5 seconds.
  const auto second = static_cast<int>(WholeSeconds(TimeOfDay()));
  const std::array values = {Year(), Month(), Day(), second / 3600, second / 60 % 60, second % 60};
  std::string text;
  while (!pattern.empty()) {
    std::size_t length = 1;
    // Tested ahead of the number fields, which would read MMMM as MM twice.
    if (pattern.starts_with("MMMM")) {
      text += kMonthNames[Month() - 1];
      length = 4;
    } else if (pattern.starts_with("fff")) {
      text += fmt::format("{:03}", ticks / kTicksPerMillisecond % 1000);
      length = 3;
    } else if (const auto field = NumberFieldAt(pattern)) {
      length = kNumberFields[*field].size();
      text += fmt::format("{:0{}}", values[*field], length);
    } else {
      text += pattern.front();
    }
    pattern.remove_prefix(length);
  }
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
  // Fields have a fixed width, so equal lengths mean that a field found in the pattern has all its
  // characters in the text.
  if (text.size() != pattern.size()) return std::nullopt;
  // Fields that the pattern lacks keep these values: "07:30" read with "HH:mm" is 07:30 on 1
  // January of year 1.
  std::array values = {1, 1, 1, 0, 0, 0};
  for (std::size_t at = 0; at < pattern.size();) {
    const auto field = NumberFieldAt(pattern.substr(at));
    if (!field) {
      if (text[at] != pattern[at]) return std::nullopt;
      ++at;
      continue;
    }
    values[*field] = 0;
    for (const char digit : text.substr(at, kNumberFields[*field].size())) {
      if (digit < '0' || digit > '9') return std::nullopt;
      values[*field] = values[*field] * 10 + (digit - '0');
      ++at;
    }
  }
  const auto [year, month, day, hour, minute, second] = values;
  // Checked here because the constructor would roll 30 February over into March instead of
  // refusing it.
  if (year < 1 || !(chrono::year(year) / month / day).ok() || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  return DateTime(year, month, day, hour, minute, second);
}

}  // namespace tandrel
