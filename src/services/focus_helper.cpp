/*
 * Turns changes of focus into work for the notifications and the ads: losing it stamps the time
 * and plans reminders, while gaining it withdraws them and, from the second gain on, passes the
 * seconds away to the ad check.
 */
#include "services/focus_helper.h"

#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/ads/video_ads_controller.h"
#include "services/notifications/notification_helper.h"
#include "services/notifications/notification_scheduler.h"

namespace tandrel {

void FocusHelper::AdditionalSetup() {
  PersistenceManager::SessionCount.Add(1);
}

// The game starts with the focus, and is not told so.
void FocusHelper::Start() {
  if (firstOpen) OnApplicationFocus(true);
}

void FocusHelper::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) {
    focusOutTime = DateTime::UtcNow();
    NotificationScheduler::ScheduleAllNotifications();
    return;
  }
  NotificationHelper::TrySendNotificationEventInFocus();
  NotificationHelper::CancelAllNotifications();
  // Until this has run once, `ScheduleAllNotifications` plans nothing.
  NotificationHelper::RequestAuthorization();
  // The exchange lets the first gain of focus pass without an ad, and keeps `Start` from repeating
  // a gain that came before it.
  if (!std::exchange(firstOpen, false)) CheckAppOpenAd();
}

void FocusHelper::CheckAppOpenAd() const {
  if (!AdsManager::Instance() || !ReferenceHolder::UIManager || *AdsManager::isAdDisplaying) return;
  // Coming back from one ad never opens another.
  if (std::exchange(*AdsManager::isComingFromAds, false)) return;
  VideoAdsController::Instance()->IsAppOpenAllowed(Seconds(DateTime::UtcNow() - focusOutTime).count());
}

}  // namespace tandrel
