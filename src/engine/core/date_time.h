#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tandrel {

using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Drops the fraction, towards zero.
inline std::int64_t WholeSeconds(TimeSpan span) {
  return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}

// A date and time of day in the years 1 to 9999, counted in ticks of 100 ns; anything outside is clamped.
// Whether it is local or UTC is for its holder to know.
class DateTime {
 public:
  // The one form in which dates and times are stored as text.
  static constexpr std::string_view kDefaultPattern = "MM/dd/yyyy HH:mm:ss";

  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromTicks(std::int64_t ticks);
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

  // These read the running application's wall clock.
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }
  DateTime ToLocalTime() const;

  std::int64_t Ticks() const { return ticks; }
  std::int64_t UnixMilliseconds() const;
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  // Sunday is 0.
  int DayOfWeek() const;
  DateTime Date() const;
  TimeSpan TimeOfDay() const;
  static int DaysInMonth(int year, int month);

  DateTime AddDays(int days) const { return *this + std::chrono::days(days); }
  // A day that the new month lacks becomes its last.
  DateTime AddMonths(int months) const;
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime earlier) const { return TimeSpan(ticks - earlier.ticks); }
  auto operator<=>(const DateTime&) const = default;

  // A pattern holds yyyy, MM, dd, HH, mm and ss; everything else stands for itself. `ToString` also knows
  // MMMM (the English month name) and fff (milliseconds).
  std::string ToString(std::string_view pattern = kDefaultPattern) const;
  static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern = kDefaultPattern);

 private:
  std::int64_t ticks = 0;
};

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual DateTime UtcNow() const = 0;
  // Local time minus UTC at the given moment.
  virtual TimeSpan UtcOffset(DateTime utc) const = 0;
};

// A clock that moves only when it is told to.
class VirtualClock : public WallClock {
 public:
  explicit VirtualClock(DateTime utc, TimeSpan utcOffset = {}) : now(utc), offset(utcOffset) {}

  DateTime UtcNow() const override { return now; }
  TimeSpan UtcOffset(DateTime /*utc*/) const override { return offset; }
  void Advance(TimeSpan span) { now = now + span; }

 private:
  DateTime now;
  TimeSpan offset;
};

}  // namespace tandrel
