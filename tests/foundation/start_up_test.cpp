/*
 * Runs the real loading scene against scripted services and measures how long it holds the player
 * and where it leads. A test first sets the consent answers, the settings or the remote config,
 * then StartUp plays frames until the scene has changed. Afterwards the test reads the log and the
 * records written for analytics and attribution. The last test leaves the loading scene out and
 * feeds a scripted line to the internet manager.
 */
#include "engine/core/files.h"
#include "foundation/debug_console.h"
#include "foundation/internet_manager.h"
#include "platform/connectivity/connectivity.h"
#include "platform/consent/consent.h"
#include "scenes/common_managers.h"
#include "scenes/loading/loading_scene.h"
#include "scenes/scenes.h"
#include "support/services_test.h"

namespace tandrel {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

// The update succeeds at once unless a test replaces it. The form stays open until the test
// resolves or rejects it, so a test that wants a quick start must answer it first.
struct ScriptedConsent : Consent {
  ConsentStatus Status() const override { return ConsentStatus::Unknown; }
  Future<> UpdateInformation(bool /*isUnderAgeOfConsent*/) override { return update; }
  Future<> ShowFormIfRequired() override { return form; }

  Future<> update = Future<>::Resolved();
  Future<> form;
};

// The real loading scene, with empty scenes after it.
class StartUpTest : public ServicesTest {
 protected:
  // Gives the game time until the loading scene is gone.
  Seconds StartUp() {
    engine.Scenes().Register(kFirstScene, BuildLoadingScene);
    engine.Scenes().Register("TutorialScene", AddCommonManagers);
    engine.Scenes().Register("MainScene", AddCommonManagers);
    engine.Scenes().Load(kFirstScene);
    // Runs a frame before the first check. The limit of 100 s ends a start that hangs, and is
    // above the longest expected one of about 61 s.
    do {
      RunFrames();
    } while (engine.Scenes().SceneName() == kFirstScene && Time::Now() < 100s);
    return Time::Now();
  }

  ScriptedConsent& consent = Install<ScriptedConsent>(platform.consent);
};

TEST_F(StartUpTest, ANewPlayerGoesToTheTutorial) {
  consent.form.Resolve();
  // The time of a start with nothing to wait for; the longer times below compare with it.
  EXPECT_NEAR(StartUp().count(), 2.45, 0.05);
  EXPECT_EQ(engine.Scenes().SceneName(), "TutorialScene");
  EXPECT_EQ(Records("attribution.jsonl").at(0)["environment"], "production");
  EXPECT_FALSE(DebugConsole::Instance());
  EXPECT_THAT(log.Lines(LogType::Warning), IsEmpty());
  EXPECT_THAT(log.Lines(LogType::Error), IsEmpty());
}

TEST_F(StartUpTest, AHangingFetchCostsFiveSeconds) {
  consent.form.Resolve();
  // This flag sends the player to the main scene and past the tutorial.
  settings.SetInt("TutorialSceneCompleted", 1);
  Install<ScriptedRemoteConfig>(platform.remoteConfig, dataFolder.Path());
  // About 4 s more than the plain start, so the wait of five seconds overlaps a second that the
  // start takes anyway.
  EXPECT_NEAR(StartUp().count(), 6.5, 0.1);
  EXPECT_EQ(engine.Scenes().SceneName(), "MainScene");
}

TEST_F(StartUpTest, AnOpenFormHoldsTheStartForAMinuteAndItsLateAnswerIsReported) {
  EXPECT_NEAR(StartUp().count(), 61.45, 0.05);
  EXPECT_THAT(Events("ump_consent"), IsEmpty());
  // The loading scene is long gone by now, yet the answer must still be reported, and only once.
  consent.form.Resolve();
  RunFor(20s);
  ASSERT_THAT(Events("ump_consent"), SizeIs(1));
  EXPECT_EQ(Events("ump_consent")[0]["result"], "obtained");
}

TEST_F(StartUpTest, AFailedFormIsLoggedAndReported) {
  consent.form.Reject("broken");
  // A failed form counts as answered, so the start is not held up.
  EXPECT_LT(StartUp(), 2.7s);
  RunFor(5s);
  EXPECT_THAT(log.Lines(LogType::Error), Contains("Consent gathering failed with forErrorbroken"));
  EXPECT_EQ(Events("ump_consent").at(0)["result"], "fail");
}

TEST_F(StartUpTest, AFailedUpdateShowsNoForm) {
  // The form is left open on purpose: had it been shown, the start would have taken a minute, so a
  // quick start proves that it was not.
  consent.update = Future<>::Rejected("offline");
  EXPECT_LT(StartUp(), 2.7s);
  EXPECT_THAT(log.Lines(LogType::Error), IsEmpty());
}

TEST_F(StartUpTest, ATestersDeviceGetsOneConsoleAndTheSandbox) {
  consent.form.Resolve();
  // The device is listed twice, once with spaces around its id. Both entries must match, and there
  // must still be only one console.
  WriteFile(dataFolder / "remote_config.json",
            R"({"authorized_devices": [{"id": "other"}, {"id": " test-device "}, {"id": "test-device"}]})");
  StartUp();
  EXPECT_THAT(engine.Scenes().Everything().GetAll<DebugConsole>(), SizeIs(1));
  // One line for each entry that names the device, and no other line with its id.
  EXPECT_THAT(log.Lines(LogType::Log), Contains(testing::HasSubstr("test-device")).Times(2));
  EXPECT_EQ(Content("analytics_user.json")["test_user"], "true");
  const auto session = Records("attribution.jsonl").at(0);
  EXPECT_EQ(session["environment"], "sandbox");
  EXPECT_EQ(session["params"]["user_pseudo_id"], settings.GetString("UserPseudoId"));
}

TEST_F(StartUpTest, TheInternetIsBackOnceAfterEachOutage) {
  // Answers at once with whatever the test has set.
  struct Line : Connectivity {
    Future<bool> Check() override { return Future<bool>::Resolved(isUp); }
    bool isUp = false;
  };
  auto& line = Install<Line>(platform.connectivity);
  auto& internet = AddManager<InternetManager>(Root());
  int returns = 0;
  InternetManager::InternetIsBack.Subscribe(internet, [&] { ++returns; });

  // Starting offline counts as an outage, so the first connection is announced. Staying connected
  // is not announced again, and neither is the loss.
  for (const auto [isUp, expectedReturns] :
       {std::pair{false, 0}, {true, 1}, {true, 1}, {false, 1}, {true, 2}}) {
    line.isUp = isUp;
    // Long enough for the manager to check the line again.
    RunFor(10.1s);
    EXPECT_EQ(internet.IsConnectedToInternet(), isUp);
    EXPECT_EQ(returns, expectedReturns);
  }
}

}  // namespace
}  // namespace tandrel
