/*
 * Checks which reminders are scheduled when the player leaves, which are shown, and what is
 * reported on the return. Most tests swap the notification provider through the scenario: a fake
 * tray writes what it is told into a Desktop, and other providers fail on purpose. Time away is
 * simulated with Away, or with the engine's focus where the stored schedule itself is read.
 */
#include "engine/core/files.h"
#include "platform/desktop/desktop_tray.h"
#include "platform/notifications/stored_notifications.h"
#include "play/level_play.h"

namespace tandrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// What a desktop was told, and what its user does.
struct Desktop {
  std::vector<std::string> shown;
  std::vector<NotificationTray::Handle> closed;
  // Makes each notification count as clicked the moment it is shown.
  bool clicksWhatIsShown = false;
};

// Ownership of the tray passes to the notification provider, so it records into a Desktop that the
// test keeps. The tests declare that Desktop before the Game, which makes it outlive the tray.
class FakeTray : public NotificationTray {
 public:
  explicit FakeTray(Desktop& desktop) : desktop(desktop) {}

  Handle Show(const std::string& /*title*/, const std::string& text) override {
    desktop.shown.push_back(text);
    // Handles count from 1 in the order shown, so a closed handle of 1 means the first
    // notification.
    const auto handle = static_cast<Handle>(desktop.shown.size());
    if (desktop.clicksWhatIsShown) clicks.push_back(handle);
    return handle;
  }
  void Close(Handle handle) override { desktop.closed.push_back(handle); }
  // Empties the list as it hands it over, so a click is delivered once.
  std::vector<Handle> TakeClicks() override { return std::exchange(clicks, {}); }

 private:
  Desktop& desktop;
  std::vector<Handle> clicks;
};

Scenario On(Desktop& desktop) {
  Scenario scenario = OnBoard({"35_1 35_2 35_3", "52_1 52_2 52_3"}, {}, 3);
  scenario.replaceProviders = [&desktop](Platform& platform) {
    Install<StoredNotifications>(platform.notifications, platform.dataFolder,
                                 std::make_unique<FakeTray>(desktop));
  };
  return scenario;
}

// The set sorts the entries, so the order in the file does not matter, and month before day gives
// order by date within a year.
std::set<std::string> StoredSchedule(const Game& game) {
  const auto file = nlohmann::json::parse(ReadFile(game.dataFolder / "notifications.json").value());
  std::set<std::string> entries;
  for (const auto& entry : file["scheduled"]) {
    // Skips the five characters of the year and its dash and keeps eleven: "2027-03-05 08:45"
    // becomes "03-05 08:45".
    entries.insert(entry["fire_time"].get<std::string>().substr(5, 11) + " " +
                   entry["intent_data"].get<std::string>());
  }
  return entries;
}

TEST(Reminders, LeavingALevelSchedulesThemAllInLocalTimeAndReturningCancelsThem) {
  Scenario scenario = AtLevel(3);
  scenario.utcNow = {2027, 3, 5, 12, 45};
  // 12:45 UTC is 07:45 here, so the hourly nudge falls at 08:45 local time.
  scenario.utcOffset = std::chrono::hours(-5);
  Game game(scenario);
  EnterLevel(game);
  Engine::Current().SetFocused(false);
  EXPECT_THAT(StoredSchedule(game),
              ElementsAre("03-05 08:45 OneHourLater", "03-06 09:45 ReminderDay1", "03-08 09:45 ReminderDay3",
                          "03-12 09:45 ReminderDay7", "03-19 09:45 ReminderDay14",
                          "04-02 09:45 ReminderDay28", "04-09 09:45 ReminderDay35"));
  Engine::Current().SetFocused(true);
  EXPECT_THAT(StoredSchedule(game), IsEmpty());

  // This time the game dies while away and never regains focus, so it is the new start that must
  // cancel what was stored.
  Engine::Current().SetFocused(false);
  game.KillAndRestart();
  game.RunFrames();
  EXPECT_THAT(StoredSchedule(game), IsEmpty());
  EXPECT_EQ(game.Store().GetInt("SessionCount"), 2);
}

TEST(Reminders, TheNudgeComesAfterAnHourAndOnlyFromALevel) {
  Desktop desktop;
  Game game(On(desktop));
  game.WaitForButton("play");
  // Two hours away from home bring no nudge, and neither do 59 minutes away from a level.
  game.Away(2h);
  EnterLevel(game);
  game.Away(59min);
  EXPECT_THAT(desktop.shown, IsEmpty());

  game.Away(61min);
  ASSERT_THAT(desktop.shown, ElementsAre(testing::MatchesRegex("What do [^<]+ and [^<]+ have in common\\?")));
  // Coming back takes the notification off the desktop. It was not clicked, so no entry is
  // reported.
  EXPECT_THAT(desktop.closed, ElementsAre(1));
  EXPECT_THAT(game.Events("notification_enter"), IsEmpty());

  game.Store().SetInt("IsNotificationEnable", 0);
  // About 41 days, longer than the latest reminder at 35, so a reminder that ignored the switch
  // would have shown.
  game.Away(1000h);
  EXPECT_THAT(desktop.shown, SizeIs(1));
}

// A return reports a notification once; each new start of the main scene reports it again.
TEST(Reminders, TheOneThatBringsThePlayerBackIsReportedOnEachReturnAndEachStart) {
  Desktop desktop{.shown = {}, .closed = {}, .clicksWhatIsShown = true};
  Game game(On(desktop));
  game.WaitForButton("play");
  game.Away(25h);
  // A second, short absence must not report the same click again.
  game.Away(10s);
  ASSERT_THAT(game.Events("notification_enter"), SizeIs(1));
  EXPECT_EQ(game.Events("notification_enter")[0]["trigger"], "ReminderDay1");

  // Loading the scene again counts as a new start, after which the next return reports the old
  // notification once more.
  SceneTree::Current().Load("MainScene");
  game.Wait(1s);
  game.Away(10s);
  ASSERT_THAT(game.Events("notification_enter"), SizeIs(2));
  EXPECT_EQ(game.Events("notification_enter")[1]["trigger"], "ReminderDay1");
}

TEST(Reminders, WithoutANotificationServiceTheGameLogsItAndGoesOn) {
  Scenario scenario = AtLevel(3);
  scenario.replaceProviders = [](Platform& platform) {
    // The bus address points to a path in the game's own data folder where no bus listens, so
    // showing anything must fail.
    auto tray = std::make_unique<DesktopTray>("Tandrel", "", "unix:path=" + platform.dataFolder + "/no-bus");
    Install<StoredNotifications>(platform.notifications, platform.dataFolder, std::move(tray));
  };
  Game game(scenario);
  EnterLevel(game);
  game.Away(2h);
  EXPECT_THAT(game.log.Lines(LogType::Warning), Contains(HasSubstr("OneHourLater was not shown")));
  WaitForPlay(game);
}

// Refuses everything it is asked.
struct BrokenNotifications : Notifications {
  void RegisterChannel(const NotificationChannel& /*channel*/) override {
    throw std::runtime_error("no channel");
  }
  void Send(const Notification& /*notification*/) override { throw std::runtime_error("no channel"); }
  void CancelAll() override { throw std::runtime_error("nothing to cancel"); }
  std::optional<Notification> OpeningNotification() override { return std::nullopt; }
};

TEST(Reminders, ABrokenServiceIsLoggedForEachNotificationAndIgnoredWhenCancelling) {
  Scenario scenario = AtLevel(3);
  scenario.replaceProviders = [](Platform& platform) {
    Install<BrokenNotifications>(platform.notifications);
  };
  Game game(scenario);
  EnterLevel(game);
  game.Away(2h);
  EXPECT_THAT(game.log.Lines(LogType::Log),
              Contains("TANDREL: Error ScheduleNotification(): no channel").Times(7));
  // The text of the cancelling error holds the word "cancel", so it would be found here if it were
  // logged at these levels.
  for (const LogType type : {LogType::Log, LogType::Warning, LogType::Error}) {
    EXPECT_THAT(game.log.Lines(type), testing::Not(Contains(HasSubstr("cancel")))) << static_cast<int>(type);
  }
  WaitForPlay(game);
}

}  // namespace
}  // namespace tandrel
