/*
 * Holds the decisions behind the reminders apart from the scene and the service: when one fires,
 * which id it gets and what the nudge says. Chance enters through the `Random` that is passed in.
 * Nothing is scheduled here, and the one thing changed for the caller, besides the state of
 * `Random`, is the set of taken ids.
 */
#include "services/notifications/reminder_rules.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace tandrel {
namespace {

constexpr std::chrono::hours kEarliestHour{9};
constexpr std::size_t kWordAndCategory = 0;
constexpr std::size_t kTwoWords = 1;

using Clock = std::chrono::hh_mm_ss<TimeSpan>;

// Works on a copy, so the pool keeps its placeholders. For the text with two words, `category`
// carries the second word.
std::optional<NotificationDataItem> FillIn(const std::vector<NotificationDataItem>& pool, std::size_t index,
                                           const std::string& word, const std::string& category) {
  if (index >= pool.size()) return std::nullopt;
  NotificationDataItem item = pool[index];
  ReplaceAll(item.message, "<word>", word);
  ReplaceAll(item.message, "<category>", category);
  return item;
}

}  // namespace

DateTime ReminderTime(DateTime leftAt, int days, int spreadMinutes) {
  const DateTime sameTime = leftAt.AddDays(days);
  const Clock clock(sameTime.TimeOfDay());
  if (clock.hours() >= kEarliestHour) return sameTime;
  // Whole hours are added below, so the minutes survive: 02:17 becomes 09:17. Only a time on the
  // full hour takes the spread: 02:00 with 25 becomes 09:25.
  const std::chrono::minutes spread(clock.minutes().count() == 0 ? spreadMinutes : 0);
  return sameTime + (kEarliestHour - clock.hours()) + spread;
}

int DrawNotificationId(DateTime now, Random& random, std::set<int>& taken) {
  const Clock clock(now.TimeOfDay());
  const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(clock.subseconds());
  // On the 14th at 10:30 and 250 ms, a draw of 500 gives 14 + 10 + 30 + 250 + 500 = 804. If 804 is
  // taken, the loop tries 805 and claims the first free id.
  int id = now.Day() +
           static_cast<int>(clock.hours().count() + clock.minutes().count() + milliseconds.count()) +
           random.Between(0, 999);
  while (!taken.insert(id).second) ++id;
  return id;
}

std::optional<NotificationDataItem> ChooseNudge(const BoardSummary& board,
                                                const std::vector<NotificationDataItem>& pool,
                                                Random& random) {
  if (pool.empty()) return std::nullopt;
  const auto underAnyTitle = [&](const char* message) {
    return NotificationDataItem{NotificationType::OneHourLater, random.Pick(pool).title, message};
  };

  if (board.needsWordBank)
    return underAnyTitle("Ready for more words? Tap to bring some from your inventory");
  if (const auto& word = board.lastCategoryWord)
    return FillIn(pool, kWordAndCategory, word->text, word->categoryName);
  if (!board.words.empty()) {
    const BoardSummary::Word& word = random.Pick(board.words);
    const auto partner = std::find_if(board.words.begin(), board.words.end(), [&](const auto& other) {
      // Compared by address, so the picked word is never its own partner, though another entry
      // with the same text can be.
      return &other != &word && other.categoryId == word.categoryId;
    });
    return partner != board.words.end() ? FillIn(pool, kTwoWords, word.text, partner->text)
                                        : FillIn(pool, kWordAndCategory, word.text, word.categoryName);
  }
  if (board.hasStacks) return underAnyTitle("Victory was never this close. Try linking same colors");
  return std::nullopt;
}

}  // namespace tandrel
