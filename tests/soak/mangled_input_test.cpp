/*
 * Plays the game on spoiled input and reports an exception as a failure: stored settings, remote
 * values, level texts, server answers and the files of the data folder. A test starts from a sound
 * scenario, has a Mangler spoil a part of it and hands it to ExpectASoundTour, which seeds it,
 * starts a game and drives that through Tour with a Bot. Where only the data folder can hold the
 * spoiled input, a callback writes it there while the game is quit. One seed per test feeds all
 * the random choices.
 */
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/draw/frame_builder.h"
#include "platform/sqlite.h"
#include "play/level_play.h"
#include "puzzle/content/data_loader.h"
#include "soak/bot.h"
#include "soak/mangler.h"
#include "soak/soak_test.h"
#include "support/loopback_server.h"

namespace tandrel {
namespace {

namespace fs = std::filesystem;
using Goal = Bot::Goal;
// A stored value, or a number that only the file can hold.
using StoredFault = std::variant<SettingsStore::Value, Mangler::WideNumber>;

// It has a word bank, and the level after it none.
constexpr int kLevel = 31;
// Used to instantiate the suite and as the divisor in IsMine, so the two stay in step. With fewer
// seeds than shards, some stored keys would be spoiled by no test.
constexpr int kShards = 8;
// The remote values are given 5 s.
constexpr Seconds kLongestStart = 7s;

Scenario SoundGame() {
  Scenario scenario = AtLevel(kLevel);
  scenario.hasAdBreaks = true;
  scenario.hasWelcomeOffer = true;
  return scenario;
}

// `value()` throws if the resource can't be read, so a missing file ends the test instead of
// passing for an empty document.
Json Shipped(const std::string& resource) {
  return Json::parse(ReadFile(fs::path(ShippedResourceFolder()) / (resource + ".json")).value());
}

// RemoteValues walks over the top-level keys and spoils one at a time, so a key that is added here
// gets tested without further change.
Json SoundRemoteValues() {
  Json values = Json::parse(R"({
    "authorized_devices": [{"id": "0123", "owner": "Ada"}],
    "ab_tests": [{"type": "hearts", "name": "Hearts", "state": "Active", "rollOutGroup": "A", "purgeGroup": "B",
      "conditions": [{"conditionKey": "level", "conditionOperator": ">=", "conditionValue": "5"}],
      "groups": [{"group": "A", "percent": 0.5, "value": "3"}, {"group": "B", "percent": 0.5, "value": "5"}]}],
    "ads_config": {"adsFreeTime": 60, "maxGameCountBetweenIS": 2, "gameCountForFirstIS": 2,
      "focusOutDelayAO": 1, "isActiveAO": 1, "isActiveBanner": 1},
    "welcome_offer_config": {"isActive": true, "offerFreeTime": 1800, "levelCountToStart": 0},
    "add_heart_active": true, "add_time_active": true, "leaderboard_iq_active": true,
    "star_hunt_active": true, "star_hunt_duration_minutes": 600, "star_hunt_unlock_level": 5,
    "star_hunt_gifts": [{"reward_id": 1, "target": 1, "gift": "doubler", "amount": 10},
      {"reward_id": 2, "target": 2, "gift": "coin,hint", "amount": 2},
      {"reward_id": 3, "target": 9, "gift": "shuffle", "amount": 1}]})");
  values["daily_quests"] = Shipped("DailyQuests");
  return values;
}

// The list is dropped. All that matters is that a frame can be built from whatever state the game
// is in.
void Draw() {
  DrawList list;
  FrameBuilder().Build({{0, 0}, {135, 293}}, list);
}

// Meets every feature, wins a level and a day, and comes back the next morning.
void Tour(Game& game) {
  // An "accept" button counts as started even in the loading scene. A start that stops there for a
  // tap would otherwise use up the whole wait.
  const auto hasStarted = [&] {
    return game.Look().scene != "LoadingScene" || game.Look().HasButton("accept");
  };
  game.WaitUntil(hasStarted, kLongestStart);
  Bot bot(game);
  for (const char* button : {"star-hunt", "quests", "tab-leaderboard", "settings", "shop"}) {
    bot.Visit(button);
    Draw();
  }
  for (const char* button : {"free-gift", "buy-tq_coins_1"}) {
    // Spoiled input can change what is on offer, so a missing button is passed over and is no
    // failure.
    if (game.Look().HasButton(button)) game.Tap(button);
  }
  game.Wait(1.5s);
  if (game.Look().HasButton("accept")) game.Tap("accept");

  for (const Goal kind : {Goal::Level, Goal::DailyLevel}) {
    bot.Enter(kind);
    game.Tap("hint");
    Draw();
    bot.Finish();
    bot.GoHome();
  }
  game.Away(2min);
  bot.GoHome();
  // The second start works with what the first run has kept, so a bad value that was taken in and
  // saved gets another chance to do harm.
  game.Restart(20h);
  game.WaitUntil(hasStarted, kLongestStart);
  bot.GoHome();
}

class Mangled : public SoakTest {
 protected:
  void TearDown() override { fmt::print("{} games.\n", games); }

  // `prepare` is given the game between two runs.
  void ExpectASoundTour(const std::string& fault, Scenario scenario,
                        const std::function<void(Game&)>& prepare = {}) {
    // The fault can be a whole level or file, so the trace shows at most 1500 characters of it.
    SCOPED_TRACE(fmt::format("{:.1500}", fault));
    // Drawn from the test's own generator, so the same test seed gives its games the same seeds
    // again.
    scenario.seed = random.Next();
    ++games;
    try {
      Game game(scenario);
      if (prepare) {
        // The constructor has already begun a first run. It must end before `prepare` changes the
        // files, or the running game could write over them.
        game.Quit();
        prepare(game);
      }
      Tour(game);
    } catch (const std::exception& error) {
      // Recorded, not passed on: the calling test goes on to its next fault, and the trace set
      // above names this one.
      ADD_FAILURE() << fmt::format("{:.1500}", error.what());
    }
  }

  // Seeds in a row share a list out among them.
  static bool IsMine(std::size_t index) { return index % kShards == Seed() % kShards; }

  // Two generators with the same seed but separate sequences: a further draw from `random` leaves
  // the mangler's results as they were.
  Random random{Seed()};
  Mangler mangler{Seed()};
  int games = 0;
};

// Notes every key that the game asks for, also those that it never writes.
class KeySpy : public SettingsStore {
 public:
  KeySpy(std::unique_ptr<SettingsStore> store, std::set<std::string>& keys)
      : store(std::move(store)), keys(keys) {}

  const Value* Find(std::string_view key) const override {
    keys.emplace(key);
    return store->Find(key);
  }
  void Set(std::string_view key, Value value) override { store->Set(key, std::move(value)); }
  void DeleteKey(std::string_view key) override { store->DeleteKey(key); }
  bool Commit() override { return store->Commit(); }

 private:
  std::unique_ptr<SettingsStore> store;
  // Belongs to the test, which declares it before the game so that it outlives this spy. As a
  // reference it can be added to in the const Find.
  std::set<std::string>& keys;
};

// An undisturbed tour first collects the keys and their sound values. Then each fault of this
// shard replaces the value of its key in a later game, up to two faults to a game.
TEST_P(Mangled, StoredValues) {
  constexpr std::size_t kFaultsPerGame = 2;
  Scenario scenario = SoundGame();
  scenario.remoteConfig = {{"ab_tests", SoundRemoteValues()["ab_tests"]}};
  std::vector<std::pair<std::string, StoredFault>> faults;
  {
    std::set<std::string> keys;
    Scenario spied = scenario;
    spied.replaceProviders = [&](Platform& platform) {
      platform.settings = std::make_unique<KeySpy>(std::move(platform.settings), keys);
    };
    Game game(spied);
    Tour(game);
    // The cached boards are read only when a refresh fails, which it doesn't here.
    ASSERT_THAT(keys, testing::IsSupersetOf({"PlayerCoin", "ABTests", "StarHuntOpsPrime"}));
    // The set is sorted, so shards that have met the same keys agree on the index of each.
    std::size_t index = 0;
    for (const std::string& key : keys) {
      const SettingsStore::Value* sound = game.Store().Find(key);
      // Done before the shard is asked about: the games below start from all the sound values,
      // whichever keys this shard spoils.
      if (sound) scenario.stored[key] = *sound;
      if (!IsMine(index++)) continue;
      // The kind of an absent value is not known.
      for (const auto& kind : sound ? std::vector{*sound} : std::vector<SettingsStore::Value>{0, ""}) {
        for (const auto& value : mangler.StandInsFor(kind)) faults.emplace_back(key, value);
        for (const auto& number : Mangler::WideStandInsFor(kind)) faults.emplace_back(key, number);
      }
    }
  }
  // The spying tour takes a good 20 h with its restart. Starting 22 h later keeps the times that
  // it stored from lying ahead of the clock.
  scenario.utcNow = scenario.utcNow + 22h;

  // The faults of one key were added in a row, and two of them can't share a game. Shuffling gives
  // most games a mixed pair.
  random.Shuffle(faults);
  while (!faults.empty()) {
    std::map<std::string, StoredFault> chosen;
    // When the key is already chosen, the insertion fails and the fault stays in the list for the
    // next game. If A, A and B come up in turn, the first A plays alone and the second together
    // with B.
    for (; !faults.empty() && chosen.size() < kFaultsPerGame && chosen.insert(faults.back()).second;)
      faults.pop_back();
    Scenario mangled = scenario;
    std::string description;
    std::map<std::string, Mangler::WideNumber> wide;
    for (const auto& [key, fault] : chosen) {
      if (const auto* value = std::get_if<SettingsStore::Value>(&fault)) {
        mangled.stored[key] = *value;
      } else {
        wide[key] = std::get<Mangler::WideNumber>(fault);
      }
      // At 600 characters each, both faults fit into the 1500 of the trace.
      description += fmt::format("{} = {:.600}; ", key, testing::PrintToString(fault));
    }
    if (wide.empty()) {
      ExpectASoundTour(description, mangled);
      continue;
    }
    // Written into the file between two runs, as only it can hold them.
    ExpectASoundTour(description, mangled, [&](Game& game) {
      Sqlite::Database database((game.dataFolder / "settings.db").string());
      for (const auto& [key, number] : wide) {
        // `held` has the type that the variant holds, a 64-bit integer or a double, so nothing is
        // narrowed on the way. REPLACE works whether or not the key has a row.
        std::visit([&](auto held) { database.Run("REPLACE INTO settings VALUES (?, ?)", key, held); },
                   number);
      }
    });
  }
}

// One at a time, because the first unreadable value ends the reading.
TEST_P(Mangled, RemoteValues) {
  const Json sound = SoundRemoteValues();
  for (const auto& [key, value] : sound.items()) {
    for (int round = 0; round < (value.is_structured() ? 4 : 1); ++round) {
      Scenario scenario = SoundGame();
      scenario.remoteConfig = sound;
      const std::string text = mangler.MangleJson(value);
      // The text need not be valid JSON any more, so the value becomes a JSON string that holds
      // it. Writing and parsing it again gives the game a string that has come out of a JSON
      // document.
      scenario.remoteConfig[key] = Json::parse(ToJsonText(Json(text)));
      ExpectASoundTour(key + " = " + text, scenario);
    }
  }
}

TEST_P(Mangled, LevelTexts) {
  for (int round = 0; round < 20; ++round) {
    Json level = Shipped(DataLoader::LevelResource(random.Between(1, 100)));
    level["properties"]["color_codes"] = {"35_Orange"};
    const std::string text = mangler.MangleJson(level);
    Scenario scenario = SoundGame();
    // Whichever level the text was made from, it goes under the number of the level at which the
    // scenario starts.
    scenario.remoteConfig[fmt::format("Level_{}", kLevel)] = Json::parse(ToJsonText(Json(text)));
    ExpectASoundTour(text, scenario);
  }
}

// The exact addresses come first. Any other gets one bare player without a query, or a list of
// results with one: "/x?a=1" gives one player in it, "/x?order=a" two.
Json SoundAnswer(const HttpRequest& request) {
  if (request.url == "/country") return {{"country", "CA"}};
  if (request.url == "/config") return {{"params", SoundRemoteValues()}};
  if (request.url == "/users") return {{"objectId", "u1"}, {"sessionToken", "r:1"}};
  const Json player = Json::parse(R"({"objectId": "p1", "updatedAt": "2027", "bcknd_id": "b1",
    "user_pseudo_id": "i1", "country": "Canada", "current_level": 12, "current_trophy": 1, "current_iq": 101,
    "nick_name": "Ada", "timestamp": 1700000000000})");
  if (request.url.find('?') == std::string::npos) return player;
  return {{"results", request.url.find("order=") == std::string::npos ? Json{player} : Json{player, player}}};
}

TEST_P(Mangled, ServerAnswers) {
  constexpr int kStatuses[]{200, 200, 200, 200, 200, 200, 201, 204, 302, 400, 404, 500};
  for (int round = 0; round < 8; ++round) {
    // Requests overtake each other, so an answer depends only on how often its path has been asked for.
    std::mutex mutex;
    // Declared before the server, whose handler holds references to it and to the mutex, so that
    // both outlive the server.
    std::map<std::string, Random> sources;
    const std::uint64_t seed = random.Next();
    LoopbackServer server([&](const HttpRequest& request) -> LoopbackServer::Reply {
      // Held for the whole answer, as the map and the generator in it both change.
      const std::scoped_lock lock(mutex);
      const std::string path = request.method + request.url.substr(0, request.url.find('?'));
      // The generator is made at the first request for a path and kept, so the third request for
      // it draws the same numbers whatever came in between. "GET/config" starts from seed + 10,
      // "GET/country" from seed + 11.
      Random& source = sources.try_emplace(path, seed + path.size()).first->second;
      const Json answer = SoundAnswer(request);
      // One answer in three is left sound, which lets the game get further and meet a spoiled one
      // later.
      if (source.Below(3) == 0) return {.body = answer.dump()};
      return {.status = source.Pick(kStatuses), .body = Mangler(source.Next()).MangleJson(answer)};
    });
    Scenario scenario = SoundGame();
    scenario.configuration = {{"parse", {{"url", server.Url()}, {"application_id", "tandrel"}}},
                              {"country", {{"url", server.Url() + "/country"}}}};
    ExpectASoundTour(fmt::format("Server {}", round), scenario);
  }
}

// All but "config.json": a fault in that is meant to stop the game.
TEST_P(Mangled, DataFolder) {
  // Keeps the data folder as a finished tour leaves it. Each game below gets a fresh copy with one
  // entry replaced, so faults don't add up.
  const TempFolder sound;
  {
    Scenario scenario = SoundGame();
    scenario.remoteConfig = SoundRemoteValues();
    Game game(scenario);
    Tour(game);
    game.Quit();
    fs::copy(game.dataFolder.Path(), sound.Path(), fs::copy_options::recursive);
  }
  WriteFile(sound / "store.json",
            R"({"sales_count": 1, "pending": [{"transaction_id": "t1", "product_id": "tq_coins_1"}]})");
  // SQLite can remove these side files when a database is closed, so they are named here. For a
  // missing one the content is empty, and MangleText picks one of its fixed texts.
  std::set<std::string> names{"settings.db-wal", "settings.db-shm", "documents.db-wal"};
  for (const auto& entry : fs::directory_iterator(sound.Path())) names.insert(entry.path().filename());

  for (const std::string& name : names) {
    const std::string content = ReadFile(sound / name).value_or("");
    const auto json = ParseJson(content);
    // A saved game that can't be opened at all must stop the game, or it would be played over.
    const bool mayBeAFolder = !name.starts_with("settings.db") && !fs::is_directory(sound / name);
    for (int round = 0; round < (name.ends_with(".db") ? 5 : 1); ++round) {
      const bool isFolder = mayBeAFolder && random.Below(4) == 0;
      const std::string mangled = json ? mangler.MangleJson(*json) : mangler.MangleText(content);
      ExpectASoundTour(name + (isFolder ? " as a folder"
                               : json   ? " = " + mangled
                                        : ""),
                       SoundGame(), [&](Game& game) {
                         fs::remove_all(game.dataFolder.Path());
                         fs::copy(sound.Path(), game.dataFolder.Path(), fs::copy_options::recursive);
                         // Removed first because a folder can't take the place of a file of the
                         // same name. If there is no such entry, this does nothing.
                         fs::remove_all(game.dataFolder / name);
                         WriteFile(isFolder ? game.dataFolder / name / "file" : game.dataFolder / name,
                                   mangled);
                       });
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Soak, Mangled, Seeds(kShards), testing::PrintToStringParamName());

}  // namespace
}  // namespace tandrel
