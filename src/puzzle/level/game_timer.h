#pragma once

#include "engine/scene/component.h"

namespace tandrel {

// The stopwatch of a level's play time.
class GameTimer : public Component {
 public:
  void ResetAndStartGameplayTimer() {
    ResetGameplayTimer();
    isCounting = true;
  }
  void StopGameplayTimer() { isCounting = false; }
  void ResetGameplayTimer() {
    elapsedTime = 0s;
    countedSeconds = 0;
  }

  // Whole seconds.
  int GetElapsedTime() const { return static_cast<int>(elapsedTime.count()); }
  // The final time: reading it stops the stopwatch.
  int GetElapsedTimeInSeconds() {
    StopGameplayTimer();
    return GetElapsedTime();
  }
  // The whole seconds since the last call or reset, so that no play time is counted twice.
  int TakeUncountedSeconds() {
    const int seconds = GetElapsedTime() - countedSeconds;
    countedSeconds += seconds;
    return seconds;
  }

 private:
  void Update() override {
    if (isCounting) elapsedTime += Time::Delta();
  }

  bool isCounting = false;
  Seconds elapsedTime{0};
  int countedSeconds = 0;
};

}  // namespace tandrel
