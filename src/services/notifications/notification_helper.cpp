#include "services/notifications/notification_helper.h"

#include "engine/core/enum_name.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "foundation/persistence_manager.h"
#include "platform/notifications/notifications.h"
#include "platform/platform.h"
#include "services/analytics/app_events.h"
#include "services/firebase_manager.h"

namespace tandrel::NotificationHelper {
namespace {

constexpr const char* kChannelId = "com.Tandrel.notifications";
constexpr const char* kChannelName = "Tandrel Default Channel";

PerRun<bool> authorizationFinished;
PerRun<bool> isLaunchReported;
PerRun<bool> isChannelRegistered;

Notifications& Service() {
  return *Platform::Current().notifications;
}

void ReportOpeningNotification(bool onlyIfNew) {
  Log::Info("TrySendNotificationData() start...");
  std::optional<Notification> opening;
  RunGuarded("the notification service", [&] { opening = Service().OpeningNotification(); });
  if (!opening) {
    Log::Info("TrySendNotificationData(): null");
  } else if (!opening->intentData.empty() &&
             !(onlyIfNew && opening->id == PersistenceManager::LastNotificationEnterId.Get())) {
    Log::Info("TrySendNotificationData(): {}", opening->intentData);
    PersistenceManager::LastNotificationEnterId.Set(opening->id);
    FirebaseManager::SendEvent(NotificationEnterAnalyticsEvent{opening->intentData});
  }
  Log::Info("TrySendNotificationData() end...");
}

}  // namespace

void RequestAuthorization() {
  authorizationFinished = true;
}

bool IsAuthorizationFinished() {
  return *authorizationFinished;
}

void ScheduleNotification(int notificationId, const NotificationDataItem& content, TimeSpan fromNow) {
  try {
    if (!*isChannelRegistered) {
      Service().RegisterChannel({kChannelId, kChannelName, kChannelName, NotificationImportance::Default});
      isChannelRegistered = true;
    }
    Service().Send({.id = notificationId,
                    .channelId = kChannelId,
                    .title = content.title,
                    .text = content.message,
                    .smallIcon = "small",
                    .largeIcon = "large",
                    .fireTime = DateTime::Now() + fromNow,
                    .shouldAutoCancel = true,
                    .intentData = NameOf(content.type)});
  } catch (const std::exception& error) {
    Log::Info("TANDREL: Error ScheduleNotification(): {}", error.what());
  }
}

void CancelAllNotifications() {
  try {
    Service().CancelAll();
  } catch (const std::exception& error) {
    Log::Info("The notifications could not be cancelled: {}", error.what());
  }
}

void TrySendNotificationEvent() {
  // A notification that was reported on return would otherwise count again when the main scene is reopened.
  ReportOpeningNotification(std::exchange(*isLaunchReported, true));
}

void TrySendNotificationEventInFocus() {
  if (*isLaunchReported) ReportOpeningNotification(true);
}

}  // namespace tandrel::NotificationHelper
