/*
 * Reads the reminder texts from a JSON resource, matching each record's type by its enumerator
 * name and keeping the order of the records.
 */
#include "services/notifications/notification_data.h"

#include "engine/core/enum_name.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace tandrel {
namespace {

constexpr std::string_view kResource = "Notifications/NotificationData";

}  // namespace

NotificationData NotificationData::Load() {
  const auto json = ParseJson(Resources::LoadText(kResource).value_or(""));
  if (!json || !json->contains("data")) {
    Log::Error("Failed to load JSON file: {}", kResource);
    return {};
  }

  NotificationData texts;
  for (const Json& record : json->at("data")) {
    std::string typeName;
    ReadField(record, "type", typeName);
    const auto type = ParseEnum<NotificationType>(typeName);
    // Checked before an item is added, since an item left without a type would pass for
    // `OneHourLater`, whose value is 0 and whose items are picked by position.
    if (!type) {
      Log::Error("Unknown notification type: {}", typeName);
      continue;
    }
    NotificationDataItem& item = texts.data.emplace_back();
    item.type = *type;
    ReadField(record, "title", item.title);
    ReadField(record, "message", item.message);
  }
  return texts;
}

}  // namespace tandrel
