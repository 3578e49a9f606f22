/*
 * Checks the rules for reminders as plain functions, without any services: when one fires, which
 * id it gets and what it says. Random choices come from a fixed seed, so each run draws the same
 * values.
 */
#include "services/notifications/reminder_rules.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"

namespace tandrel {
namespace {

// From nine on, the time of day is kept. Earlier hours become nine with minutes and seconds kept,
// so 7:45 gives 9:45. Only a full hour before nine takes the last argument as its minute: 2:00:10
// gives 9:17:10.
TEST(ReminderTime, KeepsTheTimeOfDayButWaitsUntilNine) {
  const struct {
    DateTime left;
    int days;
    DateTime fires;
  } cases[] = {
      {{2027, 3, 5, 23, 30}, 1, {2027, 3, 6, 23, 30}},
      {{2027, 3, 5, 9, 0}, 3, {2027, 3, 8, 9, 0}},
      {{2027, 3, 5, 7, 45}, 7, {2027, 3, 12, 9, 45}},
      {{2027, 3, 5, 8, 59, 30}, 14, {2027, 3, 19, 9, 59, 30}},
      {{2027, 3, 5, 2, 0, 10}, 28, {2027, 4, 2, 9, 17, 10}},
      {{2027, 12, 31, 0, 1}, 35, {2028, 2, 4, 9, 1}},
  };
  for (const auto& row : cases)
    EXPECT_EQ(ReminderTime(row.left, row.days, 17).ToString(), row.fires.ToString());
}

// The moment is the same for each draw and the test never fills `taken` itself.
TEST(NotificationId, IsNeverDrawnTwice) {
  Random random(1);
  std::set<int> taken;
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(DrawNotificationId({2027, 3, 5, 12}, random, taken));
  EXPECT_EQ(drawn.size(), 200u);
}

TEST(Nudge, FitsTheBoard) {
  const std::vector<NotificationDataItem> pool{{.title = "One", .message = "<word> in <category>, <word>!"},
                                               {.title = "Two", .message = "<word> and <category>"}};
  const BoardSummary::Word plum{"Plum", 1, "Fruits"};
  const BoardSummary::Word kiwi{"Kiwi", 1, "Fruits"};
  const BoardSummary::Word otter{"Otter", 2, "Animals"};
  const struct {
    BoardSummary board;
    // How many items from the front of the pool are offered. A lone word uses the first item and a
    // pair the second, so a pair with one item gives no nudge.
    int poolSize;
    std::set<std::string> messages;
  } cases[] = {
      {{.words = {plum}, .needsWordBank = true, .lastCategoryWord = plum},
       2,
       {"Ready for more words? Tap to bring some from your inventory"}},
      {{.words = {plum, kiwi}, .lastCategoryWord = plum}, 2, {"Plum in Fruits, Plum!"}},
      {{.words = {plum, otter, kiwi}, .hasStacks = true},
       2,
       {"Plum and Kiwi", "Kiwi and Plum", "Otter in Animals, Otter!"}},
      {{.hasStacks = true}, 2, {"Victory was never this close. Try linking same colors"}},
      {{}, 2, {}},
      {{.words = {plum, kiwi}}, 1, {}},
      {{.hasStacks = true}, 0, {}},
  };
  Random random(1);
  for (const auto& row : cases) {
    std::set<std::string> messages;
    // Repeated draws gather the possible messages, so both a missing and an unexpected one fail.
    for (int draw = 0; draw < 40; ++draw) {
      const auto nudge = ChooseNudge(row.board, {pool.begin(), pool.begin() + row.poolSize}, random);
      if (nudge) messages.insert(nudge->message);
    }
    EXPECT_EQ(messages, row.messages) << &row - cases;
  }
}

}  // namespace
}  // namespace tandrel
