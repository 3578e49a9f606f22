#pragma once

// Plans what the player is told while away.
namespace tandrel::NotificationScheduler {

// The daily reminders, and the one-hour nudge when a level is on the board. Does nothing while notifications
// are switched off.
void ScheduleAllNotifications();

}  // namespace tandrel::NotificationScheduler
