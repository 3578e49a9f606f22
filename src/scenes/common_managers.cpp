/*
 * Lists the managers that scenes put under their root, in two groups: those that a scene needs for
 * itself, and those set up once for the run. Each gets a child node of its own, and the order of
 * the calls is the order in which the nodes are added.
 */
#include "scenes/common_managers.h"

#include "foundation/event_manager.h"
#include "foundation/event_system_controller.h"
#include "foundation/logger.h"
#include "foundation/new_install_manager.h"
#include "foundation/settings_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/startup/gdpr_consent_manager.h"
#include "foundation/time_manager.h"
#include "foundation/vibration_manager.h"
#include "monetisation/ads/ad_frequency_rules_controller.h"
#include "monetisation/ads/video_ads_controller.h"
#include "services/ab_tests/ab_test_manager.h"
#include "services/adjust_manager.h"
#include "services/firebase_manager.h"
#include "services/focus_helper.h"
#include "services/fps_controller.h"
#include "services/loading_time_helper.h"

namespace tandrel {

void AddCommonManagers(Node& root) {
  AddManager<EventSystemController>(root);
  AddManager<SoundManager>(root);
  AddManager<NewInstallManager>(root);
  AddManager<FPSController>(root);
}

// Meant for one call per run, as a second would add another instance of each. Waking follows the
// order of adding, so a new manager belongs below those that it uses.
void AddPersistentManagers(Node& root) {
  AddManager<Logger>(root);
  AddManager<TimeManager>(root);
  AddManager<Managers::EventManager>(root);
  AddManager<SettingsManager>(root);
  AddManager<VibrationManager>(root);
  AddManager<LoadingTimeHelper>(root);
  AddManager<GDPRConsentManager>(root);
  AddManager<FirebaseManager>(root);
  AddManager<ABTestManager>(root);
  AddManager<AdjustManager>(root);
  AddManager<FocusHelper>(root);
  AddManager<AdFrequencyRulesController>(root);
  AddManager<VideoAdsController>(root);
}

}  // namespace tandrel
