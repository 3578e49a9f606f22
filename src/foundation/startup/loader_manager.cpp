/*
 * Runs the launch as one chain of awaited steps, then loads the first scene in a held state. The
 * scene is let in only when both the minimum hold has passed and the load has reached its held
 * point. The time from the start of the chain to that moment is recorded as the loading duration.
 */
#include "foundation/startup/loader_manager.h"

#include "engine/scene/scene_tree.h"
#include "foundation/internet_manager.h"
#include "foundation/persistence_manager.h"
#include "foundation/startup/gdpr_consent_manager.h"
#include "services/ab_tests/ab_test_manager.h"
#include "services/adjust_manager.h"
#include "services/loading_time_helper.h"
#include "services/notifications/notification_helper.h"

namespace tandrel {
namespace {

constexpr Seconds kMinimumHold = 1.4s;

}  // namespace

void LoaderManager::Start() {
  Spawn(StartUp());
}

Task<> LoaderManager::StartUp() {
  const DateTime startTime = DateTime::UtcNow();
  GetNode().AddChild("InternetManager").Add<InternetManager>();

  co_await GDPRConsentManager::Instance()->GDPRConsentRequest();
  NotificationHelper::RequestAuthorization();
  co_await WaitUntil([] { return ABTestManager::Instance()->IsInitialized(); });

  const bool isTutorialDone = PersistenceManager::TutorialSceneCompleted.Get() == 1;
  // Not awaited, so Adjust is initialized while the scene loads behind the hold.
  StartRoutine(HoldAndLoad(isTutorialDone ? "MainScene" : "TutorialScene", startTime));
  AdjustManager::Instance()->Init();
}

Task<> LoaderManager::HoldAndLoad(const char* scene, DateTime startTime) {
  SceneTree& scenes = SceneTree::Current();
  scenes.LoadHeld(scene);
  onHoldStarted(kMinimumHold);
  co_await Delay(kMinimumHold);
  // A load quicker than the hold passes at once; a slower one extends the stay.
  co_await WaitUntil([&] { return scenes.LoadProgress() >= SceneTree::kHeldProgress; });

  LoadingTimeHelper::SetLoadingDuration(DateTime::UtcNow() - startTime);
  scenes.AllowActivation();
}

}  // namespace tandrel
