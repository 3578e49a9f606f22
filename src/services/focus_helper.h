#pragma once

#include "engine/core/date_time.h"
#include "foundation/singleton.h"

namespace tandrel {

// Counts the launches, schedules the reminders when the player leaves, and offers an app-open ad at the
// return.
class FocusHelper : public StaticInstance<FocusHelper, Registration::FirstWinsPersistent> {
 private:
  void AdditionalSetup() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;

  void CheckAppOpenAd() const;

  bool firstOpen = true;
  // In UTC, so that a change of the clocks is no time away.
  DateTime focusOutTime = DateTime::UtcNow();
};

}  // namespace tandrel
