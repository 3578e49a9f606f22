#pragma once

#include "foundation/method_list.h"
#include "foundation/singleton.h"

namespace tandrel {

// The game's shared one-second beat, and the place to hear of pauses and of the quit.
//
//   TimeManager::Instance()->RegisterListener({*this, &Countdown::OnTick});
class TimeManager : public PersistentSingleton<TimeManager> {
 public:
  // Gets the seconds that have passed.
  using Listener = BoundMethod<int>;
  // Gets true at a pause and false at the resume.
  using PauseAction = BoundMethod<bool>;
  using QuitAction = BoundMethod<>;

  // A second registration changes nothing. With `checkElapsedTime` the listener also hears how long the app
  // was away: at once, and at every resume.
  void RegisterListener(const Listener& action, bool checkElapsedTime = false);
  void RemoveListener(const Listener& action);
  void AddPauseAction(const PauseAction& action) { pauseListeners.Add(action); }
  void RemovePauseAction(const PauseAction& action) { pauseListeners.Remove(action); }
  void AddQuitAction(const QuitAction& action) { quitListeners.Add(action); }
  void RemoveQuitAction(const QuitAction& action) { quitListeners.Remove(action); }

  // As of the start or the last resume. True also when no earlier session is known.
  bool IsDayChangedSinceLastSession() const { return isDayChanged; }

 private:
  void Start() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;

  void BeginSession();
  void EndSession();
  Task<> Tick();

  Seconds sessionStartTime{0};
  bool timerActive = false;
  TaskHandle tick;
  int secondsAway = 0;
  bool isDayChanged = true;
  MethodList<int> timerActions;
  MethodList<int> elapsedTimeActions;
  MethodList<bool> pauseListeners;
  MethodList<> quitListeners;
};

}  // namespace tandrel
