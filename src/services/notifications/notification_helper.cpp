/*
 * Wraps the notification service so that its exceptions end here, and reports to analytics which
 * notification opened the game. Scheduling registers the channel on first use. Reporting runs
 * along two paths that share a flag and a stored id: the main scene's report opens the way for
 * those on focus, and the id keeps a return from reporting the same notification twice.
 */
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

// Empty both when no notification opened the game and when the service failed, so callers treat
// the two alike.
std::optional<Notification> OpeningNotification() {
  std::optional<Notification> opening;
  RunGuarded("the notification service", [&] { opening = Service().OpeningNotification(); });
  return opening;
}

// The id is stored for two uses: a return is compared with it, and the scheduler avoids giving it
// to a new notification.
void Report(const Notification& opening) {
  PersistenceManager::LastNotificationEnterId.Set(opening.id);
  FirebaseManager::SendEvent(NotificationEnterAnalyticsEvent{opening.intentData});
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
      // Set only after the registration succeeded, so that a failure is tried again with the next
      // notification.
      isChannelRegistered = true;
    }
    // The name of the type travels with the notification, as `ReminderDay3` for example, and is
    // what analytics receives when that notification opens the game.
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
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    // Whatever was left scheduled fires while the player is here, which is harmless.
  }
}

// At every start of the main scene, so a notification already reported is reported again.
void TrySendNotificationEvent() {
  isLaunchReported = true;
  Log::Info("TrySendNotificationData() start...");
  if (const auto opening = OpeningNotification()) {
    Log::Info("TrySendNotificationData(): {}", opening->intentData);
    if (!opening->intentData.empty()) Report(*opening);
  } else {
    Log::Info("TrySendNotificationData(): no notification opened the game");
  }
  Log::Info("TrySendNotificationData() end...");
}

// Only a notification other than the one last reported counts on a return.
void TrySendNotificationEventInFocus() {
  // The focus at the start can come before the main scene; without this check it would report the
  // launch, and the scene would then report it again.
  if (!*isLaunchReported) return;
  Log::Info("TrySendNotificationData() start...");
  if (const auto opening = OpeningNotification(); !opening) {
    Log::Info("TrySendNotificationData(): null");
  } else if (!opening->intentData.empty() &&
             opening->id != PersistenceManager::LastNotificationEnterId.Get()) {
    Log::Info("TrySendNotificationData(): {}", opening->intentData);
    Report(*opening);
  }
  Log::Info("TrySendNotificationData() end...");
}

}  // namespace tandrel::NotificationHelper
