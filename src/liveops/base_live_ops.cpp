/*
 * Keeps the end of an event and of its prime time as tick counts in text settings, under the
 * event's name and a key derived from it. Remaining time is worked out from the stored end on each
 * call, so it needs no running timer. Status and the prime flag live only in memory.
 */
#include "liveops/base_live_ops.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/stored_value.h"
#include "foundation/utils.h"

namespace tandrel {
namespace {

// Durations come from remote values; this keeps the wildest of them within the range of ticks.
constexpr Minutes kLongestDuration = std::chrono::years(10'000);

void StoreEnd(const std::string& key, DateTime from, Minutes duration) {
  // NaN would pass through the clamp, since its comparisons are false, and has no valid conversion
  // to whole ticks.
  if (std::isnan(duration.count())) duration = {};
  const auto span = std::chrono::round<TimeSpan>(std::clamp(duration, -kLongestDuration, kLongestDuration));
  StoredText{key}.Set(std::to_string((from + span).Ticks()));
}

}  // namespace

void BaseLiveOps::CloseLiveOps(OpsStatus status) {
  // The stored ends stay as they are; only the state in memory changes.
  opStatus = status;
  isPrime = false;
}

void BaseLiveOps::StartPrimeTime(Minutes duration) {
  isPrime = true;
  SetEndDate(GetLiveOpsPrimeKey(), duration);
}

void BaseLiveOps::AddPrimeTime(Minutes duration) {
  // Counts from the stored end and not from now: with 10 minutes left, adding 30 leaves 40.
  StoreEnd(GetLiveOpsPrimeKey(), GetEndDate(GetLiveOpsPrimeKey()), duration);
}

void BaseLiveOps::EndPrimeTime() {
  isPrime = false;
  ClearEndDate(GetLiveOpsPrimeKey());
}

std::string BaseLiveOps::LiveOpsTimeValue() const {
  return StoredText{name}.Get();
}

int BaseLiveOps::GetRemainingTimeSeconds(const std::string& key) {
  using Limits = std::numeric_limits<int>;
  const std::int64_t seconds = WholeSeconds(GetEndDate(key) - DateTime::Now());
  // An end that can't be read counts as tick 0, whose distance from now may not fit an int. The
  // clamp keeps it negative where a bare cast could wrap.
  return static_cast<int>(std::clamp<std::int64_t>(seconds, Limits::min(), Limits::max()));
}

std::string BaseLiveOps::GetRemainingTimeString(const std::string& key, bool dynamicText, bool shorten) {
  return Utils::GetTimeBasedStr(GetRemainingTimeSeconds(key), dynamicText, shorten);
}

void BaseLiveOps::OpenPeriod(Opening opening, Minutes duration) {
  Log::Info("{} ops has {}!", name, opening == Opening::Started ? "started" : "restarted");
  opStatus = OpsStatus::Live;
  SetEndDate(name, duration);
}

void BaseLiveOps::SetEndDate(const std::string& key, Minutes duration) {
  StoreEnd(key, DateTime::Now(), duration);
}

void BaseLiveOps::ClearEndDate(const std::string& key) {
  StoredText{key}.Set("");
}

DateTime BaseLiveOps::GetEndDate(const std::string& key) {
  return DateTime::FromTicks(ParseNumber<std::int64_t>(StoredText{key}.Get()).value_or(0));
}

}  // namespace tandrel
