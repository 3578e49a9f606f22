#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tandrel {

// The place where a desktop shows notifications.
class NotificationTray {
 public:
  // The tray's own number for something that it shows.
  using Handle = std::uint32_t;

  virtual ~NotificationTray() = default;

  // Both texts are plain. Throws `std::runtime_error` when it can't be shown.
  virtual Handle Show(const std::string& title, const std::string& text) = 0;
  virtual void Close(Handle handle) = 0;
  // Those clicked since the last call. Other programs' handles may be among them.
  virtual std::vector<Handle> TakeClicks() = 0;
};

}  // namespace tandrel
