#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace tandrel {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

// Its texts are plain, never markup.
struct Notification {
  // It replaces an earlier notification with the same id.
  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  // On the local clock.
  DateTime fireTime;
  // Whether a tap removes it.
  bool shouldAutoCancel = false;
  // Comes back to the game when the player taps it.
  std::string intentData;
};

// Reminders that the device shows while the player is away. Any call may throw.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Send(const Notification& notification) = 0;
  // Those that wait and those that show.
  virtual void CancelAll() = 0;
  // The last one that the player tapped to get to the game.
  virtual std::optional<Notification> OpeningNotification() = 0;

  // For a provider that has to deliver by itself; called now and then while the game is paused. Tells whether
  // the player has just tapped a notification, and so wants the game in front.
  virtual bool Poll() { return false; }
};

}  // namespace tandrel
