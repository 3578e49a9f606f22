#pragma once

#include <optional>

#include "foundation/singleton.h"

namespace tandrel {

// Collects how long the four steps of the start-up took, and reports them once, when all are known.
class LoadingTimeHelper : public StaticInstance<LoadingTimeHelper, Registration::FirstWinsPersistent> {
 public:
  static void SetLoadingDuration(Seconds duration);
  static void SetFirebaseDuration(Seconds duration);
  static void SetAdjustDuration(Seconds duration);
  static void SetMaxDuration(Seconds duration);

 private:
  using Step = std::optional<double> LoadingTimeHelper::*;

  static void Record(Step step, std::string_view setter, Seconds duration);
  void TryGetSendFirebaseEvent();

  std::optional<double> loading;
  std::optional<double> cloud;
  std::optional<double> attribution;
  std::optional<double> ads;
  bool isEventSent = false;
};

}  // namespace tandrel
