#pragma once

#include <string>
#include <vector>

namespace tandrel {

// The value is the number of days after leaving. Analytics reports the name.
enum class NotificationType {
  OneHourLater = 0,
  ReminderDay1 = 1,
  ReminderDay3 = 3,
  ReminderDay7 = 7,
  ReminderDay14 = 14,
  ReminderDay28 = 28,
  ReminderDay35 = 35,
};

struct NotificationDataItem {
  NotificationType type{};
  std::string title;
  std::string message;

  bool operator==(const NotificationDataItem&) const = default;
};

// The texts of the reminders. Of the `OneHourLater` items, the first names a word and its category and the
// second two words of one category, both through "<word>" and "<category>".
struct NotificationData {
  // What is missing or unreadable is logged and left out.
  static NotificationData Load();

  std::vector<NotificationDataItem> data;
};

}  // namespace tandrel
