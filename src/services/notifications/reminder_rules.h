#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "services/notifications/notification_data.h"

namespace tandrel {

class Random;

// The time of day at which the player left, `days` later, but never before nine in the morning. A time that
// is moved to nine sharp goes on by `spreadMinutes`.
DateTime ReminderTime(DateTime leftAt, int days, int spreadMinutes);

// An id that is not in `taken`, and is added to it.
int DrawNotificationId(DateTime now, Random& random, std::set<int>& taken);

// What the nudge knows of the board that the player left.
struct BoardSummary {
  struct Word {
    std::string text;
    int categoryId = 0;
    std::string categoryName;
  };

  // The single words, in board order.
  std::vector<Word> words = {};
  bool hasStacks = false;
  // No link is left until the word bank gives more words, and it has some.
  bool needsWordBank = false;
  // A single word of the only category on the board.
  std::optional<Word> lastCategoryWord = {};
};

// The reminder for an hour later, fitted to the board. None for an empty board, or when `pool` lacks the
// text that fits.
std::optional<NotificationDataItem> ChooseNudge(const BoardSummary& board,
                                                const std::vector<NotificationDataItem>& pool,
                                                Random& random);

}  // namespace tandrel
