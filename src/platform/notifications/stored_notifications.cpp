/*
 * Moves each notification from `scheduled`, where it waits, to `shown` while the tray displays it,
 * and to `opening` once it is clicked. Poll() drives this: it delivers what is due, drops it from
 * the schedule and then collects clicks. Changes to the schedule are saved at once, while the
 * other two live only in memory.
 */
#include "platform/notifications/stored_notifications.h"

#include "engine/core/log.h"
#include "platform/json_files.h"

namespace tandrel {

StoredNotifications::StoredNotifications(const std::string& folder, std::unique_ptr<NotificationTray> tray)
    : path(folder + "/notifications.json"), tray(std::move(tray)) {}

StoredNotifications::~StoredNotifications() {
  CloseShown();
}

void StoredNotifications::Send(const Notification& notification) {
  scheduled[notification.id] = notification;
  Save();
}

void StoredNotifications::CancelAll() {
  CloseShown();
  scheduled.clear();
  Save();
}

std::optional<Notification> StoredNotifications::OpeningNotification() {
  CollectClicks();
  return opening;
}

bool StoredNotifications::Poll() {
  // One reading of the clock serves both passes. With a second reading, a notification that fell
  // due in between would be erased without having been delivered.
  const DateTime now = DateTime::Now();
  const auto isDue = [now](const auto& entry) { return entry.second.fireTime <= now; };
  for (const auto& entry : scheduled) {
    if (isDue(entry)) Deliver(entry.second);
  }
  // What was due is dropped even when the tray refused it, so a failed delivery is logged once and
  // not repeated at each poll.
  if (std::erase_if(scheduled, isDue) > 0) Save();
  return CollectClicks();
}

void StoredNotifications::Deliver(const Notification& notification) {
  try {
    if (!tray) throw std::runtime_error("there is no notification service");
    // Show() runs before the entry is made, so nothing is added to `shown` when it throws.
    shown[tray->Show(notification.title, notification.text)] = notification;
  } catch (const std::runtime_error& error) {
    Log::Warning("The notification {} was not shown: {}", notification.intentData, error.what());
  }
}

bool StoredNotifications::CollectClicks() {
  if (!tray) return false;
  bool wasClicked = false;
  for (const NotificationTray::Handle handle : tray->TakeClicks()) {
    // A handle that is not ours extracts nothing and is skipped. Ours leaves the map, so
    // CloseShown() won't close it later; of several clicks, the last one becomes `opening`.
    if (auto clicked = shown.extract(handle)) {
      opening = std::move(clicked.mapped());
      wasClicked = true;
    }
  }
  return wasClicked;
}

void StoredNotifications::CloseShown() {
  // The map is emptied before the first Close(). Without a tray it is already empty, as only a
  // successful Show() fills it, so the null pointer is not used.
  for (const auto& [handle, notification] : std::exchange(shown, {})) tray->Close(handle);
}

void StoredNotifications::Save() const {
  auto list = nlohmann::json::array();
  for (const auto& [id, notification] : scheduled) {
    list.push_back({{"id", id},
                    {"channel", notification.channelId},
                    {"title", notification.title},
                    {"text", notification.text},
                    {"fire_time", notification.fireTime.ToString("yyyy-MM-dd HH:mm:ss")},
                    {"intent_data", notification.intentData}});
  }
  JsonObjectFile(path).Replace({{"scheduled", std::move(list)}});
}

}  // namespace tandrel
