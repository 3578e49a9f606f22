/*
 * Starts FirebaseManager against scripted or file-backed services and checks which Remote Config
 * values end up active. The parameterised test runs one start-up per row of kOutcomes: values of
 * an earlier run are stored, the row sets up its fault, and the manager must still end up
 * initialised. The remaining tests cover a fetch that comes too late, a malformed file, and how
 * the texts of single values are read.
 */
#include "engine/core/files.h"
#include "platform/remote_config/file_remote_config.h"
#include "scenes/common_managers.h"
#include "services/firebase_manager.h"
#include "support/services_test.h"

namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* kKey = "star_hunt_unlock_level";
// The three numbers differ, so the unlock level alone tells which source won: the built-in
// defaults, the values the last run left, or the fetch.
constexpr int kBuiltIn = 5;
constexpr int kOfLastRun = 7;
constexpr int kFresh = 9;

struct Outcome {
  const char* name;
  // Prepares the services before the manager starts. It is a plain function pointer, so the
  // lambdas in the table cannot capture anything.
  void (*arrange)(ScriptedAnalytics&, ScriptedRemoteConfig&);
  // The start of the one error or exception that is logged, if any.
  std::string logged;
  int unlockLevel;
  bool logsIn;
};

// A fetch that fails or hangs falls back to the last run's 7. An unreadable value, refused
// defaults or missing dependencies leave the built-in 5, and only the dependency faults prevent
// the login.
const Outcome kOutcomes[] = {
    {"Fetched", [](auto&, auto& remote) { remote.fetch.Resolve({{kKey, "9"}}); }, "", kFresh, true},
    {"FetchFails", [](auto&, auto& remote) { remote.fetch.Reject("offline"); },
     "Fetching Remote Config values failed: offline", kOfLastRun, true},
    {"FetchHangs", [](auto&, auto&) {}, "", kOfLastRun, true},
    {"ValueUnreadable", [](auto&, auto& remote) { remote.fetch.Resolve({{kKey, "soon"}}); },
     "Error reading remote config values': star_hunt_unlock_level", kBuiltIn, true},
    {"DefaultsRefused", [](auto&, auto& remote) { remote.refusesDefaults = true; },
     "Remote Config setup failed: no defaults", kBuiltIn, true},
    {"DependenciesMissing",
     [](auto& analytics, auto&) { analytics.dependencies = Future<bool>::Resolved(false); },
     "The dependencies", kBuiltIn, false},
    {"DependencyCheckFails",
     [](auto& analytics, auto&) { analytics.dependencies = Future<bool>::Rejected("boom"); },
     "ServiceError: boom", kBuiltIn, false},
};

class CloudStartUpTest : public ServicesTest {
 protected:
  static const RemoteConfig& Config() { return FirebaseManager::Instance()->RemoteConfig(); }
  // Opens the folder afresh, so it sees what is stored for the next start and not what the running
  // manager holds. Throws if the key was not stored.
  int UnlockLevelOfNextRun() const {
    return std::stoi(FileRemoteConfig(dataFolder.Path()).Values().at(kKey));
  }
};

class CloudOutcomeTest : public CloudStartUpTest, public testing::WithParamInterface<Outcome> {};

TEST_P(CloudOutcomeTest, EndsReady) {
  const Outcome& outcome = GetParam();
  // This has to come before the scripted service takes the place of platform.remoteConfig: it
  // leaves the values of an earlier run in the data folder.
  platform.remoteConfig->Activate({{kKey, std::to_string(kOfLastRun)}});
  outcome.arrange(Install<ScriptedAnalytics>(platform.analytics, dataFolder.Path()),
                  Install<ScriptedRemoteConfig>(platform.remoteConfig, dataFolder.Path()));
  AddManager<FirebaseManager>(Root());
  // Long enough for start-up to give up on the fetch that never answers.
  RunFor(5.3s);

  ASSERT_TRUE(Config().isInitialized);
  EXPECT_EQ(Config().starHuntUnlockLevel, outcome.unlockLevel);
  // No row touches these settings, so they must hold their built-in values in all outcomes.
  EXPECT_EQ(Config().adsConfig.adsFreeTime, 60);
  EXPECT_THAT(Config().starHuntGifts, SizeIs(30));
  EXPECT_TRUE(Config().dailyQuests);
  // The setting is a number, compared here with a bool: 1 after a login, otherwise 0.
  EXPECT_EQ(settings.GetInt("firestore_first_login"), outcome.logsIn);
  EXPECT_EQ(Content("crash.json").contains("user_id"), outcome.logsIn);
  EXPECT_EQ(FirebaseManager::Instance()->UserPseudoId(),
            outcome.logsIn ? settings.GetString("UserPseudoId") : "");

  // Errors and exceptions are joined, so one check shows that nothing else was logged.
  std::vector<std::string> logged = log.Lines(LogType::Error);
  for (const std::string& line : log.Lines(LogType::Exception)) logged.push_back(line);
  if (outcome.logged.empty()) {
    EXPECT_THAT(logged, IsEmpty());
  } else {
    EXPECT_THAT(logged, ElementsAre(StartsWith(outcome.logged)));
  }
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, CloudOutcomeTest, testing::ValuesIn(kOutcomes),
                         [](const auto& test) { return test.param.name; });

TEST_F(CloudStartUpTest, ALateFetchServesTheNextRun) {
  auto& remote = Install<ScriptedRemoteConfig>(platform.remoteConfig, dataFolder.Path());
  AddManager<FirebaseManager>(Root());
  RunFor(8s);
  // By now start-up has gone ahead without the fetch. The late 9 is stored, but it does not change
  // values already in use.
  remote.fetch.Resolve({{kKey, "9"}});
  RunFor(1s);
  EXPECT_EQ(Config().starHuntUnlockLevel, kBuiltIn);
  EXPECT_EQ(UnlockLevelOfNextRun(), kFresh);
}

TEST_F(CloudStartUpTest, AMalformedFileLeavesTheLastValuesActive) {
  platform.remoteConfig->Activate({{kKey, "7"}});
  // The JSON stops after the colon, so parsing fails and the stored 7 has to survive.
  WriteFile(dataFolder / "remote_config.json", R"({"star_hunt_unlock_level": )");
  AddManager<FirebaseManager>(Root());
  RunFor(0.5s);
  EXPECT_EQ(Config().starHuntUnlockLevel, kOfLastRun);
  EXPECT_EQ(UnlockLevelOfNextRun(), kOfLastRun);
  EXPECT_THAT(log.Lines(LogType::Error), ElementsAre(HasSubstr("remote_config.json")));
}

TEST_F(CloudStartUpTest, ReadsEveryKindOfValue) {
  // Values come in loose forms: field names in another case, numbers as texts, a whole object as a
  // JSON text, and "YES" or 0 for a boolean. An empty text reads as false, and 6.5 becomes 6.
  StartServices(R"({
    "ads_config": {"ADSFREETIME": "30", "isActiveAO": 2, "unknown": []},
    "welcome_offer_config": "{\"isActive\": true, \"levelCountToStart\": 4}",
    "add_heart_active": "YES", "add_time_active": "", "star_hunt_active": false, "leaderboard_iq_active": 0,
    "star_hunt_gifts": [{"reward_id": 1, "target": 3, "gift": "coin,hint", "amount": 2}],
    "star_hunt_duration_minutes": 0.5, "star_hunt_unlock_level": 6.5,
    "daily_quests": {"Stages": [{"tasks": [{"task_type": "first_win", "target": 2}]}]},
    "Level_12": {"data": []}, "Level_13": " ", "Level_14Level_": {"data": [1]}
  })"_json);

  EXPECT_THAT(log.Lines(LogType::Error), IsEmpty());
  // Fields that were not sent read as 0, and the unknown one is ignored.
  EXPECT_THAT(Config().adsConfig, testing::FieldsAre(30, 0, 0, 0, 2, 0));
  // isActiveAO keeps its 2, but that does not count as active.
  EXPECT_FALSE(Config().adsConfig.IsAppOpenActive());
  EXPECT_THAT(Config().welcomeOfferConfig, testing::FieldsAre(true, 0, 4));
  EXPECT_TRUE(Config().addHeartActive);
  EXPECT_FALSE(Config().addTimeActive || Config().isStarHuntActive || Config().isleaderboardIQActive);
  EXPECT_THAT(StarRewardDataReader::GetGiftByLevel(0), testing::FieldsAre(1, 3, "coin,hint", 2));
  EXPECT_EQ(Config().starHuntDurationInMin, 0.5);
  EXPECT_EQ(Config().starHuntUnlockLevel, 6);
  EXPECT_EQ(Config().dailyQuests.value().stages.at(0).tasks.at(0).target, 2);
  EXPECT_EQ(Config().GetRemoteLevel(12), R"({"data":[]})");
  // A blank text counts as no level, whereas the key with a second "Level_" at its end is still
  // read as level 14.
  EXPECT_EQ(Config().GetRemoteLevel(13), std::nullopt);
  EXPECT_EQ(Config().GetRemoteLevel(14), R"({"data":[1]})");
}

TEST_F(CloudStartUpTest, AnUnreadableValueEndsTheReadingThere) {
  const std::pair<const char*, const char*> faults[] = {
      {"ads_config", ""},
      {"ads_config", R"({"adsFreeTime": 1, "isActiveAO": "yes"})"},
      {"welcome_offer_config", "{"},
      {"add_heart_active", "maybe"},
      {"star_hunt_gifts", "{}"},
      {"star_hunt_duration_minutes", "inf"},
      {"star_hunt_unlock_level", "3e9"},
      {"daily_quests", "[]"},
      {"Level_07", "{}"},
      {"Level_1x", "{}"},
  };
  for (const auto& [key, text] : faults) {
    SCOPED_TRACE(key);
    // A new recorder for each case keeps the count from including earlier faults.
    const LogRecorder caseLog;
    RemoteConfig config;
    config.ReadRemoteConfigValues(
        {{"authorized_devices", R"([{"id": "a"}])"}, {"Level_7", "{}"}, {"Level_8", "{}"}, {key, text}});
    EXPECT_THAT(caseLog.Lines(LogType::Error), SizeIs(1));
    // The devices are read before any of the faults and stay; Level_8 would come after them and is
    // missing.
    EXPECT_THAT(config.authorizedDevices, SizeIs(1));
    // One fault has a readable adsFreeTime of 1 beside a bad field. The 60 shows that a half-read
    // object is not applied.
    EXPECT_EQ(config.adsConfig.adsFreeTime, 60);
    EXPECT_EQ(config.GetRemoteLevel(8), std::nullopt);
  }
}

TEST_F(CloudStartUpTest, TheLevelPastTheLaddersTopReadsItsLastStep) {
  StartServices();
  // The built-in ladder has 30 steps, at 0 to 29. Level 30 is still answered with the step at 29,
  // and 31 throws.
  EXPECT_EQ(StarRewardDataReader::GetGiftByLevel(30).rewardId, 30);
  EXPECT_THROW(StarRewardDataReader::GetGiftByLevel(31), std::out_of_range);
}

}  // namespace
}  // namespace tandrel
