/*
 * Checks the rules the managers share: which instance wins, how long it lives, and who may block
 * input. It also covers the sound and haptics switches, stored numbers with their defaults and
 * announcements, the backend id and two text helpers. The manager tests run in an engine with
 * recorded device output, a settings store and a log, and read their results from there. Small
 * managers declared here stand for the three ways of registering an instance.
 */
#include "engine/core/resources.h"
#include "engine/ui/ui_dispatcher.h"
#include "foundation/event_system_controller.h"
#include "foundation/new_install_manager.h"
#include "foundation/persistence_manager.h"
#include "foundation/settings_manager.h"
#include "foundation/sound_manager.h"
#include "foundation/utils.h"
#include "foundation/vibration_manager.h"
#include "scenes/common_managers.h"
#include "support/services_test.h"

namespace tandrel {

// Lives and dies with its scene, so a Ref to it is empty once the next scene has loaded.
struct SceneManager : Singleton<SceneManager> {};

// Outlives its scene. A second one that a later scene adds is turned away with a warning, before
// its setup runs.
struct RunManager : PersistentSingleton<RunManager> {
  explicit RunManager(int& setups) : setups(setups) {}
  void AdditionalSetup() override { ++setups; }
  // Refers to a local of the test, which the manager outlives, so it may be used only during
  // setup.
  int& setups;
};

// A newcomer takes over as the instance, but the earlier one is not destroyed.
struct LatestManager : StaticInstance<LatestManager, Registration::LastWins> {};

namespace {

using testing::ElementsAre;

class ManagersTest : public ServicesTest {
 protected:
  // Runs a frame after the load, so that a caller finds the new scene in place.
  void LoadScene(SceneTree::Builder builder) {
    engine.Scenes().Register("Next", std::move(builder));
    engine.Scenes().Load("Next");
    RunFrames();
  }
};

TEST_F(ManagersTest, APersistentManagerOutlivesItsSceneAndRejectsCopies) {
  int setups = 0;
  const auto builder = [&](Node& root) {
    AddManager<RunManager>(root, setups);
    AddManager<SceneManager>(root);
  };
  LoadScene(builder);
  // Taken before the second load, these tell whether that very object survived, not just whether
  // some instance exists.
  const Ref<RunManager> first = RunManager::Instance();
  const Ref<SceneManager> ofFirstScene = SceneManager::Instance();
  LoadScene(builder);

  EXPECT_TRUE(first && first == RunManager::Instance());
  EXPECT_EQ(setups, 1);
  // Neither the surviving manager nor the rejected copy may be left under the new scene's root.
  EXPECT_EQ(Root().Find("RunManager"), nullptr);
  EXPECT_FALSE(ofFirstScene);
  EXPECT_TRUE(SceneManager::Instance());
  EXPECT_THAT(log.Lines(LogType::Warning), ElementsAre("More that one instance of RunManager found."));
}

TEST_F(ManagersTest, OnlyInstanceWarnsOfAnAbsentManager) {
  // Find is silent and Instance warns, so the two lookups leave a single warning.
  EXPECT_FALSE(SceneManager::Find());
  EXPECT_FALSE(SceneManager::Instance());
  EXPECT_THAT(log.Lines(LogType::Warning), ElementsAre("No instance of SceneManager exists in the scene."));
}

TEST_F(ManagersTest, TheLastWinsWhereThatIsTheRule) {
  const Ref<LatestManager> first = AddManager<LatestManager>(Root());
  LatestManager& second = AddManager<LatestManager>(Root());
  EXPECT_TRUE(first);
  EXPECT_EQ(LatestManager::Instance(), &second);
}

TEST_F(ManagersTest, InputOpensWhenTheLastBlockIsGone) {
  LoadScene(AddCommonManagers);
  InputBlock kept;
  {
    InputBlock first;
    const InputBlock second;
    // The hold moves into kept and leaves first empty. At the end of the scope only second lets
    // go, so one block remains and input stays shut.
    kept = std::move(first);
  }
  EXPECT_FALSE(engine.Ui().IsEnabled());
  kept.Release();
  // A block lets go once; releasing it again has no effect.
  kept.Release();
  EXPECT_TRUE(engine.Ui().IsEnabled());
}

TEST_F(ManagersTest, ABlockOfTheLastSceneNeitherShutsNorOpensTheNextGate) {
  LoadScene(AddCommonManagers);
  InputBlock stale;
  LoadScene(AddCommonManagers);
  EXPECT_TRUE(engine.Ui().IsEnabled());

  const InputBlock fresh;
  // The stale block belonged to the gate of the scene before, so letting it go must not use up the
  // hold of the fresh one.
  stale.Release();
  EXPECT_FALSE(engine.Ui().IsEnabled());
}

TEST_F(ManagersTest, SwitchesSilenceSoundAndHaptics) {
  auto& sound = AddManager<SoundManager>(Root());
  auto& haptics = AddManager<VibrationManager>(Root());
  const auto playBoth = [&] {
    sound.PlaySound(SoundType::LevelFail);
    haptics.Light(2);
  };
  playBoth();
  SettingsManager::SoundToggle();
  // An unreadable value counts as switched on, so the toggle below turns haptics off.
  settings.SetString("vibration", "garbled");
  SettingsManager::VibrationToggle();
  playBoth();
  // Force gets past the switch, so this is the only sound after the toggle.
  sound.PlaySound(SoundManager::LinkClip(10), /*force=*/true);

  EXPECT_EQ(settings.GetString("sound"), "passive");
  EXPECT_THAT(device.sounds, ElementsAre("level_fail", "link_1"));
  EXPECT_THAT(device.haptics, ElementsAre(VibrationType::Light, VibrationType::Light));
}

TEST_F(ManagersTest, EverySoundHasARecipe) {
  auto& sound = AddManager<SoundManager>(Root());
  // The loop ends at Shuffle, so a sound type placed after it in the enum would not be tested.
  for (int type = 0; type <= static_cast<int>(SoundType::Shuffle); ++type) sound.PlaySound(SoundType{type});
  for (int length = 0; length <= 36; ++length) sound.PlaySound(SoundManager::LinkClip(length));
  for (const std::string& name : device.sounds) EXPECT_TRUE(Resources::LoadText("Sounds/" + name)) << name;
}

TEST_F(ManagersTest, AStoredNumberReadsAsStoredAndOneOfTheWrongKindAsItsDefault) {
  // A debt is kept as it is and not raised to zero: -40 + 100 = 60.
  settings.SetInt("PlayerCoin", -40);
  settings.SetInt("PlayerLevel", 0);
  settings.SetInt("BoosterHintCount", INT_MIN);
  settings.SetString("BoosterShuffleCount", "seven");
  settings.SetInt("DailyLevel", -2);

  PersistenceManager::Coin.Add(100);

  EXPECT_EQ(PersistenceManager::Coin.Get(), 60);
  // A stored 0 is a real level and must not be mistaken for an absent one, which reads as 1.
  EXPECT_EQ(PersistenceManager::PlayerLevel.Get(), 0);
  EXPECT_EQ(PersistenceManager::BoosterHintCount.Get(), INT_MIN);
  EXPECT_EQ(PersistenceManager::BoosterShuffleCount.Get(), 3);
  EXPECT_EQ(PersistenceManager::DailyLevel.Get(), -2);

  // There is no level below 0 to play.
  settings.SetInt("PlayerLevel", -1);
  EXPECT_EQ(PersistenceManager::PlayerLevel.Get(), 0);
}

TEST_F(ManagersTest, WritesOfCoinsAndLevelAreAnnouncedAfterTheyAreStored) {
  const Trackable owner;
  std::vector<int> heard;
  // The listener reads the store itself, so it hears the new number only if the write came before
  // the announcement.
  PersistenceManager::OnCoinUpdated.Subscribe(owner, [&] { heard.push_back(settings.GetInt("PlayerCoin")); });
  EXPECT_EQ(PersistenceManager::Coin.Get(), 2000);
  // Reading a default must not store it.
  EXPECT_FALSE(settings.HasKey("PlayerCoin"));

  PersistenceManager::Coin.Add(-900);
  // Sets the number that is already there (2000 - 900 = 1100), and this is announced all the same.
  // The next addition would overflow and stops at INT_MAX instead.
  PersistenceManager::Coin.Set(1100);
  PersistenceManager::Coin.Add(INT_MAX);
  EXPECT_THAT(heard, ElementsAre(1100, 1100, INT_MAX));

  PersistenceManager::PlayerLevel.Add(1);
  EXPECT_EQ(Content("analytics_user.json")["player_level"], "2");
}

TEST_F(ManagersTest, TheBackendIdIsMadeOnce) {
  AddManager<NewInstallManager>(Root());
  RunFor(5.1s);
  const std::string id = settings.GetString("backend_id");
  EXPECT_THAT(id, testing::MatchesRegex("[A-Z0-9]{6}"));
  // Asking again must return the stored id and not make a new one.
  EXPECT_EQ(NewInstallManager::GetBackendId(), id);
}

TEST(Utils, CountdownTexts) {
  constexpr int kHour = 3600;
  constexpr int kDay = 24 * kHour;
  // Below an hour the short clock shows minutes and seconds, from an hour on hours and minutes: 61
  // gives 01:01, and 1 h 5 min 9 s gives 01:05. From a day on all three forms agree, with at most
  // two units and no zero unit, so the 5 hours of the eighth day are dropped. Seven days are still
  // days, and a negative time counts as 0.
  const struct {
    int seconds;
    const char* plain;
    const char* clock;
    const char* shortClock;
  } cases[] = {
      {-5, "0sec", "00:00:00", "00:00"},
      {59, "59sec", "00:00:59", "00:59"},
      {61, "1m 1s", "00:01:01", "01:01"},
      {kHour + 309, "1h 5m", "01:05:09", "01:05"},
      {kDay + kHour, "1d 1h", "1d 1h", "1d 1h"},
      {7 * kDay, "7d", "7d", "7d"},
      {8 * kDay + 5 * kHour, "1w 1d", "1w 1d", "1w 1d"},
      {14 * kDay, "2w", "2w", "2w"},
  };
  for (const auto& [seconds, plain, clock, shortClock] : cases) {
    EXPECT_EQ(Utils::GetTimeBasedStr(seconds), plain);
    EXPECT_EQ(Utils::GetTimeBasedStr(seconds, true), clock);
    EXPECT_EQ(Utils::GetTimeBasedStr(seconds, true, true), shortClock);
  }
}

TEST(Utils, ListsKeepTheirEmptyPieces) {
  // There is one piece more than there are commas, so an empty text gives one empty piece and not
  // an empty list.
  EXPECT_THAT(Utils::SplitStringIntoList(""), ElementsAre(""));
  EXPECT_THAT(Utils::SplitStringIntoList("1,2,"), ElementsAre("1", "2", ""));
  EXPECT_THAT(Utils::SplitStringIntoList(",coin"), ElementsAre("", "coin"));
}

}  // namespace
}  // namespace tandrel
