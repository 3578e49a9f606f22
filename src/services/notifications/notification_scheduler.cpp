/*
 * Plans one notification for each dated reminder, then at most one nudge for an hour later, chosen
 * from a summary of the board. The texts are loaded once in a run. Ids, times and the choice of
 * the nudge come from the reminder rules, so this code gathers their input and passes the results
 * on.
 */
#include "services/notifications/notification_scheduler.h"

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "foundation/persistence_manager.h"
#include "foundation/reference_holder.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/board/tile_controller.h"
#include "services/notifications/notification_helper.h"
#include "services/notifications/reminder_rules.h"

namespace tandrel::NotificationScheduler {
namespace {

constexpr std::chrono::hours kNudgeDelay{1};

PerRun<std::optional<NotificationData>> dataCache;

// An unreadable resource also fills the cache, with an empty list, so it is not read again in this
// run.
const std::vector<NotificationDataItem>& Items() {
  if (!*dataCache) dataCache = NotificationData::Load();
  return (*dataCache)->data;
}

BoardSummary::Word WordOf(const TileController& tile) {
  return {tile.Data().word, tile.Data().catagoryID, tile.Data().catagoryName};
}

BoardSummary Summarise(const GridManager& grid) {
  BoardSummary board{.hasStacks = !grid.GetCurrentCategoryTiles().empty(),
                     .needsWordBank = grid.IsTherePotentialMove() && grid.InventoryCount() > 0};
  for (const TileController* tile : grid.GetCurrentWordTiles()) board.words.push_back(WordOf(*tile));
  if (const TileController* tile = grid.GetCurrentSingleWordsByCategory())
    board.lastCategoryWord = WordOf(*tile);
  return board;
}

}  // namespace

void ScheduleAllNotifications() {
  if (!NotificationHelper::IsAuthorizationFinished() || PersistenceManager::IsNotificationEnable.Get() == 0)
    return;

  Random& random = Random::Shared();
  const DateTime now = DateTime::Now();
  // A notification with the id that was reported last would pass for that one.
  std::set<int> takenIds{PersistenceManager::LastNotificationEnterId.Get()};
  const auto schedule = [&](const NotificationDataItem& item, TimeSpan fromNow) {
    NotificationHelper::ScheduleNotification(DrawNotificationId(now, random, takenIds), item, fromNow);
  };

  // One draw for the whole plan: the reminders that are moved to nine sharp share the same minute.
  const int spreadMinutes = random.Between(1, 58);
  std::vector<NotificationDataItem> nudges;
  for (const NotificationDataItem& item : Items()) {
    if (item.type == NotificationType::OneHourLater) {
      // Kept in the order of the resource, because `ChooseNudge` takes them by position.
      nudges.push_back(item);
    } else {
      schedule(item, ReminderTime(now, static_cast<int>(item.type), spreadMinutes) - now);
    }
  }

  const Ref<GridManager> grid = ReferenceHolder::GridManager;
  // The dated reminders are already scheduled here; only the nudge needs a board.
  if (!grid || !grid->Grid()) return;
  if (const auto nudge = ChooseNudge(Summarise(*grid), nudges, random)) schedule(*nudge, kNudgeDelay);
}

}  // namespace tandrel::NotificationScheduler
