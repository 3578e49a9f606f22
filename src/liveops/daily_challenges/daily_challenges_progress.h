#pragma once

#include <map>
#include <set>

#include "engine/core/date_time.h"

namespace tandrel {

struct DailyChallengesProgressResult {
  int completedCount = 0;
  int targetCount = 0;
};

// Which days' challenges were won, and which level each started day was given. A day is never both.
// It loads itself when it is made and saves every change. The time of day of a date does not count.
class DailyChallengesProgress {
 public:
  DailyChallengesProgress() { Load(); }

  // Skips the stored pieces that it can't read.
  void Load();
  void Save() const;

  bool IsCompleted(DateTime date) const { return completedDates.contains(date.Date()); }
  void AddToCompletedDates(DateTime date);
  // 0 when the day has none.
  int GetStartedLevel(DateTime date) const;
  // A day keeps the first level that it was given.
  void AddToStartedDateLevels(DateTime date, int levelNo);

  int GetCompletedCount(int year, int month) const;
  static int CalculateTarget(int year, int month) { return DateTime::DaysInMonth(year, month); }
  DailyChallengesProgressResult GetCurrentProgress(int year, int month) const;

 private:
  std::set<DateTime> completedDates;
  std::map<DateTime, int> startedDateLevels;
};

}  // namespace tandrel
