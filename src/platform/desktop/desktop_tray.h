#pragma once

#include <memory>
#include <string>

#include "platform/notifications/notification_tray.h"

struct DBusConnection;

namespace tandrel {

// The desktop's notification service, reached over D-Bus. It connects when it first has something to show.
// Only `Show` waits for the service, and for two seconds a call at most.
class DesktopTray : public NotificationTray {
 public:
  // An empty `busAddress` means the session's bus.
  DesktopTray(std::string appName, std::string iconPath, std::string busAddress = {});

  Handle Show(const std::string& title, const std::string& text) override;
  void Close(Handle handle) override;
  std::vector<Handle> TakeClicks() override;

 private:
  struct Disconnect {
    void operator()(DBusConnection* connection) const;
  };

  void Connect();
  bool ReadsMarkup();

  std::string appName;
  std::string iconPath;
  std::string busAddress;
  std::unique_ptr<DBusConnection, Disconnect> bus;
};

}  // namespace tandrel
