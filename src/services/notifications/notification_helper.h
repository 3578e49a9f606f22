#pragma once

#include "engine/core/date_time.h"
#include "services/notifications/notification_data.h"

// The game's way to the notification service. No failure of the service gets past it.
namespace tandrel::NotificationHelper {

// Only marks notifications as allowed; the player is asked nothing.
void RequestAuthorization();
bool IsAuthorizationFinished();

void ScheduleNotification(int notificationId, const NotificationDataItem& content, TimeSpan fromNow);
void CancelAllNotifications();

// Both report the notification that brought the player to the game: this one when the main scene opens,
void TrySendNotificationEvent();
// and this one at every later return, unless that notification was reported before.
void TrySendNotificationEventInFocus();

}  // namespace tandrel::NotificationHelper
