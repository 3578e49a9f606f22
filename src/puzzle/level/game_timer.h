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
  void ResetGameplayTimer() { elapsedTime = 0s; }

  // Whole seconds.
  int GetElapsedTime() const { return static_cast<int>(elapsedTime.count()); }
  // The final time: reading it stops the stopwatch.
  int GetElapsedTimeInSeconds() {
    StopGameplayTimer();
    return GetElapsedTime();
  }

 private:
  void Update() override {
    if (isCounting) elapsedTime += Time::Delta();
  }

  bool isCounting = false;
  Seconds elapsedTime{0};
};

}  // namespace tandrel
