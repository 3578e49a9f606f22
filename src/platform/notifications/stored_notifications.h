#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/notifications/notification_tray.h"
#include "platform/notifications/notifications.h"

namespace tandrel {

// Keeps the schedule in "notifications.json", and hands what falls due to a tray for as long as the process
// lives. Without a tray, that is only logged.
class StoredNotifications : public Notifications {
 public:
  explicit StoredNotifications(const std::string& folder, std::unique_ptr<NotificationTray> tray = nullptr);
  // Closes what is showing, which could no longer lead to the game.
  ~StoredNotifications() override;

  // A desktop has no channels.
  void RegisterChannel(const NotificationChannel& /*channel*/) override {}
  void Send(const Notification& notification) override;
  void CancelAll() override;
  std::optional<Notification> OpeningNotification() override;
  bool Poll() override;

 private:
  void Deliver(const Notification& notification);
  bool CollectClicks();
  void CloseShown();
  void Save() const;

  std::string path;
  std::unique_ptr<NotificationTray> tray;
  // By id.
  std::map<int, Notification> scheduled;
  std::map<NotificationTray::Handle, Notification> shown;
  std::optional<Notification> opening;
};

}  // namespace tandrel
