/*
 * Splits the app's life into sessions, bounded by start, pause, resume and quit. Ending a session
 * stores the time, and beginning the next one compares it with the clock to get the seconds away
 * and the change of day. While a session is active, one coroutine calls the tick listeners.
 */
#include "foundation/time_manager.h"

#include "engine/core/date_time.h"
#include "foundation/persistence_manager.h"
#include "services/marketing_events_helper.h"

namespace tandrel {
namespace {

constexpr TimeSpan kLongestAbsence = std::chrono::days(365);

}  // namespace

void TimeManager::RegisterListener(const Listener& action, bool checkElapsedTime) {
  if (timerActions.Contains(action)) return;
  timerActions.Add(action);
  if (!checkElapsedTime) return;
  elapsedTimeActions.Add(action);
  // Catches up a listener that registers after the session began, as it missed that moment.
  if (secondsAway > 0) action(secondsAway);
}

void TimeManager::RemoveListener(const Listener& action) {
  timerActions.Remove(action);
  elapsedTimeActions.Remove(action);
}

void TimeManager::Start() {
  BeginSession();
}

void TimeManager::OnApplicationPause(bool isPaused) {
  if (isPaused) {
    EndSession();
  } else {
    // The absence must be worked out before the listeners are told of it.
    BeginSession();
    if (secondsAway > 0) elapsedTimeActions.CallAll(secondsAway);
  }
  pauseListeners.CallAll(isPaused);
}

void TimeManager::OnApplicationQuit() {
  EndSession();
  quitListeners.CallAll();
}

void TimeManager::BeginSession() {
  sessionStartTime = Time::Now();
  timerActive = true;
  // After a short pause the old loop may still be asleep and will find `timerActive` true again. A
  // second loop would double the beat.
  if (tick.IsDone()) tick = StartRoutine(Tick());

  const auto lastActive = DateTime::Parse(PersistenceManager::LastSessionActiveTime.Get());
  const TimeSpan away = lastActive ? DateTime::Now() - *lastActive : TimeSpan{};
  // A clock that was set back gives 0 instead of a negative absence, and 400 days count as 365.
  secondsAway = static_cast<int>(WholeSeconds(std::clamp(away, TimeSpan{}, kLongestAbsence)));
  isDayChanged = !lastActive || lastActive->Date() != DateTime::Today();
}

void TimeManager::EndSession() {
  PersistenceManager::LastSessionActiveTime.Set(DateTime::Now().ToString());
  // A quit that follows a pause has no new minutes to count.
  if (!std::exchange(timerActive, false)) return;
  const std::chrono::duration<float, std::ratio<60>> minutes = Time::Now() - sessionStartTime;
  MarketingEventsHelper::AddScore(MarketingCounter::SessionTimeSpent, minutes.count());
}

// Each beat is due a second after the last was due, so that countdowns don't lose a part of a frame a second.
Task<> TimeManager::Tick() {
  for (Seconds due = Time::Now() + 1s; timerActive; due += 1s) {
    co_await Delay(due - Time::Now());
    timerActions.CallAll(1);
  }
}

}  // namespace tandrel
