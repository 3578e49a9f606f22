/*
 * Keeps the won and the started days in memory and mirrors them to two stored texts. A change goes
 * through one of the `AddTo` methods, which edits the collections and then calls `Save`, while
 * `Load` rebuilds the collections from the texts. Dates are stripped of their time before they
 * serve as keys.
 */
#include "liveops/daily_challenges/daily_challenges_progress.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "foundation/persistence_manager.h"

namespace tandrel {
namespace {

constexpr std::string_view kDateFormat = "yyyyMMdd";

std::optional<DateTime> ParseDate(std::string_view text) {
  return DateTime::Parse(Trim(text), kDateFormat);
}

}  // namespace

void DailyChallengesProgress::Load() {
  completedDates.clear();
  for (const std::string& piece : Split(PersistenceManager::DailyChallengesCompletedDates.Get(), ',')) {
    if (const auto date = ParseDate(piece)) completedDates.insert(*date);
  }

  startedDateLevels.clear();
  for (const std::string& piece : Split(PersistenceManager::DailyChallengesStartedDateLevels.Get(), ',')) {
    const std::vector<std::string> parts = Split(piece, '|');
    const auto date = ParseDate(parts[0]);
    const int levelNo = parts.size() > 1 ? ParseNumber(parts[1]).value_or(0) : 0;
    // Needs the completed dates to be read first. `Save` leaves the old text alone when no started
    // day is left, so a day won since can still stand in it and is dropped here.
    if (date && levelNo > 0 && !IsCompleted(*date)) startedDateLevels.emplace(*date, levelNo);
  }
}

void DailyChallengesProgress::Save() const {
  std::string completed;
  for (const DateTime date : completedDates) completed += date.ToString(kDateFormat) + ",";
  if (!completed.empty()) PersistenceManager::DailyChallengesCompletedDates.Set(completed);

  std::string started;
  for (const auto& [date, levelNo] : startedDateLevels) {
    // Level 7 becomes `yyyyMMdd|7,` with the date filled in; a piece without the bar or with a
    // level below 1 is dropped on loading.
    started += fmt::format("{}|{},", date.ToString(kDateFormat), levelNo);
  }
  if (!started.empty()) PersistenceManager::DailyChallengesStartedDateLevels.Set(started);
}

void DailyChallengesProgress::AddToCompletedDates(DateTime date) {
  completedDates.insert(date.Date());
  // A won day gives up its level, so that it doesn't stay in both collections.
  startedDateLevels.erase(date.Date());
  Save();
}

int DailyChallengesProgress::GetStartedLevel(DateTime date) const {
  const auto entry = startedDateLevels.find(date.Date());
  return entry == startedDateLevels.end() ? 0 : entry->second;
}

void DailyChallengesProgress::AddToStartedDateLevels(DateTime date, int levelNo) {
  startedDateLevels.emplace(date.Date(), levelNo);
  Save();
}

int DailyChallengesProgress::GetCompletedCount(int year, int month) const {
  return static_cast<int>(std::ranges::count_if(
      completedDates, [&](DateTime date) { return date.Year() == year && date.Month() == month; }));
}

DailyChallengesProgressResult DailyChallengesProgress::GetCurrentProgress(int year, int month) const {
  return {GetCompletedCount(year, month), CalculateTarget(year, month)};
}

}  // namespace tandrel
