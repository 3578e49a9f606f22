/*
 * Plays the rating prompt and the support form as a player would and inspects what leaves the
 * game. Feedback goes to the outbox folder, or to a server once the configuration names its URL,
 * while support reports become documents in the mail collection. The helpers prepare a saved
 * player, fill in the forms and check that play goes on afterwards. Analytics events, opened links
 * and logged errors show which way a popup was left.
 */
#include <filesystem>

#include "engine/core/files.h"
#include "engine/scene/scene_tree.h"
#include "platform/documents/document_database.h"
#include "play/level_play.h"
#include "support/loopback_server.h"

namespace tandrel {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Reports are compared as whole texts, so the order counts. The IDFA line holds only in tests that
// set the recorded advertisingId to "ad-7"; the pseudo ID comes from PlayerAt.
constexpr const char* kDeviceLines[] = {"App Version: 1.0.0", "User Pseudo ID: p-1", "IDFA: ad-7",
                                        "IDFV: test-device",  "Device: Test Phone",  "OS Version: Test OS 1"};

std::string DeviceLines(const std::string& lineEnd) {
  std::string lines;
  for (const char* line : kDeviceLines) lines += line + lineEnd;
  return lines;
}

Scenario PlayerAt(int level) {
  Scenario scenario = AtLevel(level);
  scenario.stored["UserPseudoId"] = "p-1";
  // Markup in the name lets the tests tell the escaped feedback letter from the plain support
  // mail.
  scenario.stored["leaderboard_name_key"] = "<i>Ada";
  scenario.stored["leaderboard_country_key"] = "CA";
  scenario.remoteConfig["star_hunt_active"] = false;
  return scenario;
}

void WinLevel(Game& game) {
  EnterLevel(game);
  PlayToWin(game);
}

void Rate(Game& game, int stars) {
  game.WaitAndTap("star-" + std::to_string(stars));
  game.Tap("submit");
}

bool IsFeedbackFormOpen(Game& game) {
  return game.Look().HasPopup("RateUsMessagePopup");
}

// Until the feedback form has dropped in.
void RatePoorly(Game& game, int stars) {
  Rate(game, stars);
  game.WaitUntil([&] { return IsFeedbackFormOpen(game); });
  game.Wait(0.7s);
}

void Write(Game& game, const char* field, std::string text) {
  game.WaitAndTap(field);
  game.Type(std::move(text));
}

void SendFeedback(Game& game, std::string message) {
  Write(game, "message", std::move(message));
  game.Tap("submit");
  game.Wait(1s);
}

void OpenSupportForm(Game& game) {
  game.WaitAndTap("settings");
  game.WaitAndTap("support");
  game.Wait(1.5s);
}

// Waiting for "next" also proves that no prompt is holding the button back any longer.
void PlayOn(Game& game) {
  game.WaitAndTap("next");
  WaitForPlay(game);
  EXPECT_THAT(game.Look().popups, IsEmpty());
}

// The query is a coroutine, so it needs a component to run on and frames to finish in. It writes
// through a pointer to a local variable, which is why the function waits for the result before it
// returns.
std::vector<Document> Mails(Game& game) {
  game.Wait(1s);
  // The optional tells an unanswered query from one that found no mails, which a bare vector could
  // not.
  std::optional<std::vector<Document>> mails;
  const auto find = [](std::optional<std::vector<Document>>* found) -> Task<> {
    *found = co_await Platform::Current().documents->Find({kDefaultDatabase, "mail"}, {});
  };
  SceneTree::Current().PersistentRoot().AddChild("Reader").Add<Component>().Spawn(find(&mails));
  game.WaitUntil([&] { return mails.has_value(); });
  return *mails;
}

// The player starts at level 11, and the report says 12 because the win has already moved the
// level on.
TEST(RatingPrompt, APoorRatingLeadsToFeedbackThatIsKeptInTheOutboxWithItsMarkupEscaped) {
  Game game(PlayerAt(11));
  game.Recorded().advertisingId = "ad-7";
  WinLevel(game);
  game.WaitForButton("star-2");
  game.Wait(5s);
  EXPECT_FALSE(game.Look().HasButton("next"));
  RatePoorly(game, 2);
  game.Store().SetString("ABTests", R"({"a":1})");
  SendFeedback(game, "<b>Too</b> hard & \"şlow\"");

  const fs::path letterPath = fs::directory_iterator(game.dataFolder / "outbox")->path();
  const json letter = json::parse(ReadFile(letterPath).value());
  EXPECT_EQ(letter["feedback"]["subject"], "Tandrel - Feedback Ticket - p-1");
  // The message and the nickname are escaped, while "ş" stays as typed and the AB test JSON keeps
  // its quotes. Each line ends in both a tag and a line feed.
  EXPECT_EQ(letter["feedback"]["feedback"],
            "&lt;b&gt;Too&lt;/b&gt; hard &amp; &quot;şlow&quot;<br>\n<br>\n" + std::string(33, '-') +
                "<br>\nRating 2 - 🌟🌟<br>\n" + DeviceLines("<br>\n") +
                "Country: CA<br>\nLevel: 12<br>\nNickName: &lt;i&gt;Ada<br>\nPayer: False<br>\n"
                "AB Tests: {\"a\":1}<br>\n");
  EXPECT_EQ(letter["files"].size(), 1u);
  EXPECT_EQ(game.Events("rate_us").at(0)["action"], "star_2");
  EXPECT_EQ(game.Events("feedback_action").at(0)["action"], "submit");
  EXPECT_THAT(game.Recorded().links, IsEmpty());
  PlayOn(game);
}

// The form comes a moment after the prompt has gone, and the next level may be begun in between.
TEST(RatingPrompt, ALevelBegunBeforeTheFeedbackFormArrivesWaitsForItAndThenPlays) {
  Game game(PlayerAt(11));
  WinLevel(game);
  game.WaitForButton("star-2");
  game.Wait(5s);
  Rate(game, 2);
  game.RunFrames();
  // Makes sure that the gap between prompt and form is really being tested: one frame after
  // submitting, the form must not be there yet.
  ASSERT_FALSE(IsFeedbackFormOpen(game));
  game.Tap("next");
  game.WaitUntil([&] { return IsFeedbackFormOpen(game); });
  game.Wait(3s);
  ExpectStoppedUntilClosed(game);
  EXPECT_TRUE(game.Look().HasText("Level 12"));
}

TEST(RatingPrompt, FeedbackIsPostedWithEveryLogAndARefusalIsOnlyLogged) {
  LoopbackServer server(LoopbackServer::Reply{.status = 500});
  Scenario scenario = PlayerAt(11);
  scenario.configuration["feedback"]["url"] = server.Url();
  Game game(scenario);
  game.Wait(1s);
  // The second run adds a log of its own, so the form sent later has three parts: the letter and
  // two files.
  game.Restart(60s);
  WinLevel(game);
  RatePoorly(game, 3);
  // A single space is enough of a message for this form and is sent untrimmed, hence the space
  // before the first line break in the expected content.
  SendFeedback(game, " ");

  const std::vector<HttpRequest> requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].url, "/velmora/feedback-with-log");
  const std::vector<FormPart>& form = requests[0].form;
  ASSERT_EQ(form.size(), 3u);
  EXPECT_EQ(form[0].name, "feedback");
  // In a raw string, \n is a backslash and an n, just as the line feed is spelled inside JSON
  // text.
  EXPECT_THAT(form[0].content,
              testing::StartsWith(R"({"subject":"Tandrel - Feedback Ticket - p-1","feedback":" <br>\n)"));
  EXPECT_THAT(form[0].content, HasSubstr("Rating 3 - 🌟🌟🌟<br>"));
  EXPECT_EQ(form[1].name, "files");
  EXPECT_EQ(form[1].content, ReadFile(game.dataFolder / ("Logs/" + form[1].fileName)));
  EXPECT_THAT(game.log.Lines(LogType::Error), Contains(HasSubstr("Error while sending support message: ")));
  PlayOn(game);
}

// Four stars lead to the store page instead of the feedback form. The view count is 2 although
// this save has not shown the prompt before, so it goes with the level and not with past showings.
TEST(RatingPrompt, AGoodRatingOpensTheStoreAndIsNeverAskedForAgain) {
  Game game(PlayerAt(39));
  WinLevel(game);
  Rate(game, 4);
  EXPECT_THAT(game.Recorded().links, ElementsAre("market://details?id=com.tandrel"));
  EXPECT_EQ(game.Store().GetInt("RateUsStar"), 4);
  EXPECT_EQ(game.Events("rate_us").at(0)["view_count"], 2);
  PlayOn(game);

  // Level 11 brings up the prompt in the other tests; here the stored rating has to keep it away.
  game.Store().SetInt("PlayerLevel", 11);
  game.Restart();
  WinLevel(game);
  PlayOn(game);
}

// A submit without a star is refused with a failure haptic and leaves the prompt open. Closing it
// is no rating, so it comes back after the win at level 39.
TEST(RatingPrompt, OutlastsAnAdBreakWantsAStarAndReturnsWhenClosedWithoutOne) {
  Scenario scenario = PlayerAt(11);
  // Without this the Game setup puts scripted ads in place of the interstitials, and CloseAd would
  // wait in vain.
  scenario.hasAdBreaks = true;
  scenario.remoteConfig["ads_config"] = {{"maxGameCountBetweenIS", 1}, {"gameCountForFirstIS", 1}};
  Game game(scenario);
  WinLevel(game);
  game.CloseAd();
  game.WaitAndTap("submit");
  EXPECT_THAT(game.Recorded().haptics, testing::Not(Contains(VibrationType::Failure)));
  game.Tap("submit");
  game.RunFrames();
  EXPECT_THAT(game.Recorded().haptics, Contains(VibrationType::Failure));
  EXPECT_THAT(game.Look().texts, Contains("Submit Your Feedback").Times(1));
  game.Tap("close");
  EXPECT_EQ(game.Events("rate_us").at(0)["action"], "closed");
  PlayOn(game);

  game.Store().SetInt("PlayerLevel", 39);
  PlayToWin(game);
  game.CloseAd();
  RatePoorly(game, 1);
  game.Tap("close");
  EXPECT_EQ(game.Events("feedback_action").at(0)["action"], "closed");
  EXPECT_FALSE(fs::exists(game.dataFolder / "outbox"));
  PlayOn(game);
}

// The six seconds show that the prompt stays until it is answered, and the level entered at the
// end shows that nothing is left blocking the home screen.
TEST(RatingPrompt, AfterADailyWinItWaitsAboveTheHomePanel) {
  Game game(PlayerAt(12));
  EnterDailyLevel(game);
  PlayToWin(game);
  game.Wait(6s);
  RatePoorly(game, 1);
  SendFeedback(game, "Too little time");
  game.WaitAndTap("tab-home");
  EnterLevel(game);
}

TEST(SupportForm, MailsAPlainReportWithTheLogsAndResumesTheLevel) {
  Scenario scenario = PlayerAt(7);
  // Makes the report say "Payer: True"; the feedback test without this value expects False.
  scenario.stored["PlayerBundleLevel"] = 1;
  scenario.configuration["support"]["recipient"] = "help@example.org";
  Game game(scenario);
  game.Recorded().advertisingId = "ad-7";
  EnterLevel(game);
  OpenSupportForm(game);
  EXPECT_EQ(game.Look().state, "Stop");
  Write(game, "email", "ada@example.org");
  SendFeedback(game, "1 < 2");
  EXPECT_EQ(game.Look().state, "Play");

  const std::vector<Document> mails = Mails(game);
  ASSERT_EQ(mails.size(), 1u);
  const json& mail = mails[0].fields;
  EXPECT_EQ(mail["to"], "help@example.org");
  EXPECT_EQ(mail["message"]["subject"], "Tandrel - Support Ticket - p-1");
  // Unlike the feedback letter this is plain text, so "1 < 2" and the markup in the nickname
  // arrive unescaped.
  EXPECT_EQ(
      mail["message"]["text"],
      "1 < 2\n" + std::string(33, '-') + "\n" + DeviceLines("\n") +
          "[Optional] Player email: ada@example.org\nCountry: CA\nLevel: 7\nNickname: <i>Ada\nPayer: True\n");
  EXPECT_EQ(mail["message"]["attachments"].size(), 1u);
  EXPECT_EQ(game.Events("support_button").size(), 1u);
  EXPECT_EQ(game.Events("support_submit").size(), 1u);
}

TEST(SupportForm, SendsNothingWithoutAMessageOrALogFolderAndReopensEmpty) {
  Game game(PlayerAt(3));
  OpenSupportForm(game);
  Write(game, "email", "ada@example.org");
  game.Tap("submit");
  EXPECT_TRUE(game.Look().HasText("Write Your Message"));
  Write(game, "message", "Never mind");
  game.Tap("close");
  EXPECT_THAT(game.Events("support_submit"), IsEmpty());

  OpenSupportForm(game);
  EXPECT_FALSE(game.Look().HasText("Never mind"));
  EXPECT_FALSE(game.Look().HasText("ada@example.org"));
  // A report can't be put together without its logs, so the send has to end in a logged error and
  // no mail.
  fs::remove_all(game.dataFolder / "Logs");
  SendFeedback(game, "Hello");
  EXPECT_THAT(game.log.Lines(LogType::Error), Contains(HasSubstr("no log folder")));
  EXPECT_THAT(Mails(game), IsEmpty());
  EnterLevel(game);
}

}  // namespace
}  // namespace tandrel
