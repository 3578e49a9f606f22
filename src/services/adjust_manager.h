#pragma once

#include <string>

#include "foundation/singleton.h"

namespace tandrel {

// The configuration gives each its token under this name.
enum class AdjustEventName {
  TutorialCompleted,
  LevelReached10,
  Top15InitialScore100,
  Top15InitialScore300,
  Top15Score300,
  InApp,
};

// Starts the attribution service and tells it the player's milestones.
class AdjustManager : public PersistentSingleton<AdjustManager> {
 public:
  // Needs the remote configuration, because testers' devices report to the sandbox.
  void Init();

  static void SendAdjustEvent(AdjustEventName name);
  static void SendAdjustInAppEvent(double amount, const std::string& currency);

 private:
  static Task<> StartService();
};

}  // namespace tandrel
