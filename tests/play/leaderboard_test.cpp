/*
 * Checks the leaderboard as the player sees it, together with the documents, cache entries and
 * events behind it. A test builds a scenario for one player, opens the board and compares `Rows`
 * with the expected lines. `AddRivals` writes to the running game's database, so it comes after
 * the `Game` is made and before the board is opened. For failures and delays, the game is pointed
 * at a server that is dead, stalls or talks nonsense, or a platform provider is wrapped to hold
 * its answers back.
 */
#include "engine/draw/scene_walk.h"
#include "engine/ui/text.h"
#include "liveops/leaderboard/board_cache.h"
#include "liveops/leaderboard/leaderboard_card.h"
#include "platform/analytics/analytics.h"
#include "platform/connectivity/connectivity.h"
#include "platform/country/country_lookup.h"
#include "platform/documents/document_database.h"
#include "play/level_play.h"
#include "services/documents/fire_store_user.h"
#include "support/loopback_server.h"
#include "ui/home/home_screen_controller.h"
#include "ui/ui_enums.h"

namespace tandrel {
namespace {

using nlohmann::json;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Reply = LoopbackServer::Reply;

const Collection kUsers{"tandrel", "users-dev"};

// The id comes from the level, as in R50, so two rivals of the same level would overwrite each
// other. An IQ of 0 shows as 100 on the board.
json Rival(std::string name, int level, std::string country = "Peru", int trophies = 0, int iq = 0) {
  return FireStoreUser{"R" + std::to_string(level), "", country, level, trophies, iq, name, 1}.ToDictionary();
}

// A player at level 3. The test device is in the UK.
Scenario Named(const std::string& name) {
  Scenario scenario = AtLevel(3);
  scenario.stored["backend_id"] = "ME1234";
  scenario.stored["leaderboard_name_key"] = name;
  return scenario;
}

void AddRivals(const std::vector<json>& rivals) {
  for (const json& rival : rivals) Platform::Current().documents->Set(kUsers, rival["bcknd_id"], rival);
}

// The same player, whose cached board still has them at level 2, behind Mira.
Scenario ReturningTo(const std::string& url, const std::string& name = "Quill") {
  Scenario scenario = Named(name);
  scenario.configuration = {{"parse", {{"url", url}, {"application_id", "tandrel"}}},
                            {"country", {{"url", url}}}};
  scenario.stored["global"] = R"({"cards":[{"id":"R3","name":"Mira","level":3,"trophyCount":0,"iq":120},)"
                              R"({"id":"ME1234","name":"","level":2,"trophyCount":0,"iq":100}]})";
  return scenario;
}

void OpenBoard(Game& game) {
  game.WaitAndTap("tab-leaderboard");
  game.Wait(1s);
}

// A player with no name yet, whose provider in `slot` is wrapped in a `Provider`.
template <typename Provider, typename Interface>
Scenario NamelessWith(Provider*& provider, std::unique_ptr<Interface> Platform::* slot) {
  Scenario scenario = Named("");
  // This runs at each start of the game, so `provider` is set again for each run. It is written
  // through a reference, and the caller's pointer must outlive the game.
  scenario.replaceProviders = [&provider, slot](Platform& platform) {
    provider = &Install<Provider>(platform.*slot, std::move(platform.*slot));
  };
  return scenario;
}

void SubmitName(Game& game, const std::string& name) {
  game.Type(name);
  game.WaitAndTap("submit");
  game.Wait(1s);
}

// The texts of each row in sight, top down: "1|Mira|IQ 120|4|42" is rank, name, IQ, trophies and level.
std::vector<std::string> Rows() {
  std::map<int, std::string> rows;
  for (const Text* text : VisibleTexts()) {
    const auto* card = text->GetNode().GetAbove<LeaderboardCard>();
    if (!card || text->GetText() == "Level") continue;
    // World y grows upwards and the map sorts ascending, so the negated y puts the top row first.
    // Texts of cards at the same whole y form one row, and a part that is not shown, such as zero
    // trophies, drops out of the line.
    std::string& row = rows[-static_cast<int>(card->GetNode().WorldPosition().y)];
    row += (row.empty() ? "" : "|") + text->GetText();
  }
  std::vector<std::string> texts;
  for (const auto& [y, row] : rows) texts.push_back(row);
  return texts;
}

// Runs the game until the query is answered. EXPECT stands here because a gtest ASSERT needs a
// function that returns void; with no match, `at(0)` throws and ends the test.
json OwnDocument(Game& game) {
  const auto answer = Platform::Current().documents->Find(kUsers, {.where = {{"bcknd_id", "ME1234"}}});
  game.WaitUntil([&] { return answer.IsDone(); });
  EXPECT_THAT(answer.Result(), SizeIs(1));
  return answer.Result().at(0).fields;
}

TEST(Leaderboard, TheTabsShowTheWorldAndThePlayersCountry) {
  Scenario scenario = Named("Quill");
  scenario.stored["PlayerIQ"] = 107;
  Game game(scenario);
  // A name of white space is the player's choice, and only a missing one is made up.
  AddRivals({Rival("Mira", 50, "Peru", 4, 131), Rival("", 40, "UK"), Rival("\t", 20), Rival("<b>Bo</b>", 2)});
  OpenBoard(game);
  EXPECT_THAT(game.Look().popups, IsEmpty());
  // The player comes fourth, between levels 20 and 2. The tab character leaves no name to see in
  // the third row, while the empty name becomes "Player-" and the id.
  EXPECT_THAT(Rows(), ElementsAre("1|Mira|IQ 131|4|50", "2|Player-R40|IQ 100|40", "3|IQ 100|20",
                                  "4|Quill|IQ 107|3", "5|<b>Bo</b>|IQ 100|2"));
  EXPECT_TRUE(game.Look().HasText("<b>Bo</b>"));
  EXPECT_TRUE(game.Look().HasText("UK"));

  game.Recorded().sounds.clear();
  // The first tap hits the tab that is already open and the third repeats the second, so one of
  // the three switches and clicks.
  for (const char* tab : {"global", "local", "local"}) game.Tap(tab);
  EXPECT_THAT(game.Recorded().sounds, ElementsAre("button_click"));
  EXPECT_THAT(Rows(), ElementsAre("1|Player-R40|IQ 100|40", "2|Quill|IQ 107|3"));
  EXPECT_THAT(BoardCache::LoadCards("UK"), SizeIs(2));

  game.Tap("tab-home");
  OpenBoard(game);
  const auto visits = game.Events("leaderboard_scene");
  ASSERT_THAT(visits, SizeIs(2));
  EXPECT_EQ(visits[0]["tab"], "global");
  EXPECT_EQ(visits[1]["tab"], "local");
}

TEST(Leaderboard, AllHundredRowsCanBeReachedAndATabSwitchReturnsToTheTop) {
  Scenario scenario = Named("Quill");
  scenario.remoteConfig["leaderboard_iq_active"] = false;
  Game game(scenario);
  // Levels 101 to 220 make 120 rivals for a board of 100 rows. The last row is therefore level 220
  // - 99 = 121, and the player at level 3 has none.
  for (int level = 101; level <= 220; ++level) AddRivals({Rival("Bo", level)});
  OpenBoard(game);

  game.Move({540, 1200});
  game.Scroll(-200);
  game.Wait(2s);
  EXPECT_EQ(Rows().back(), "100|Bo|121");
  EXPECT_THAT(Rows(), SizeIs(testing::Ge(9)));

  // The rivals are all in Peru, which leaves the player alone in the local list.
  game.Tap("local");
  EXPECT_THAT(Rows(), ElementsAre("1|Quill|3"));
  game.Tap("global");
  EXPECT_EQ(Rows().front(), "1|Bo|220");
}

TEST(Leaderboard, AMalformedDocumentCostsOnlyItsOwnRow) {
  // One document lacks a field and the other has a level that is not whole. The ranks close up
  // over both, so the rival at level 50 comes first.
  json nameless = Rival("", 70);
  nameless.erase("nick_name");
  json fractional = Rival("Eve", 60);
  fractional["current_level"] = 60.5;
  Game game(Named("Quill"));
  AddRivals({nameless, fractional, Rival("Mira", 50)});
  OpenBoard(game);

  EXPECT_THAT(Rows(), ElementsAre("1|Mira|IQ 100|50", "2|Quill|IQ 100|3"));
  EXPECT_THAT(game.log.Lines(LogType::Warning), Contains(StartsWith("Skipped the leaderboard document R70")));
}

TEST(Leaderboard, AWinIsUploadedAtOnceAndEveryWayHomeRefreshesTheBoard) {
  Game game(Named("Quill"));
  AddRivals({Rival("Mira", 3)});
  EnterLevel(game);
  PlayToWin(game);
  game.WaitForButton("home");
  // Read while the end of the level is still on screen, so the upload cannot have waited for the
  // way home.
  EXPECT_EQ(OwnDocument(game)["current_level"], 4);
  EXPECT_EQ(OwnDocument(game)["country"], "UK");
  game.Tap("home");
  OpenBoard(game);
  EXPECT_THAT(Rows(), ElementsAre("1|Quill|IQ 100|4", "2|Mira|IQ 100|3"));

  game.Tap("tab-home");
  EnterLevel(game);
  // Added while the player is in a level, so a board kept from the earlier visit would lack this
  // rival.
  AddRivals({Rival("Bo", 9)});
  HomeScreenController::Instance()->GamePanelToHome(BackToHomeTrigger::back, false);
  OpenBoard(game);
  EXPECT_THAT(Rows(), Contains("1|Bo|IQ 100|9"));
}

TEST(Leaderboard, AnUnnamedCountryIsLookedUpAgainWhenTheConnectionReturns) {
  struct Cable : Connectivity {
    Future<bool> Check() override { return Future<bool>::Resolved(isPlugged); }
    bool isPlugged = false;
  };
  Cable* cable = nullptr;
  Scenario scenario = Named("Quill");
  scenario.replaceProviders = [&](Platform& platform) {
    cable = &Install<Cable>(platform.connectivity);
    Install<FixedCountry>(platform.country, "DO");
  };
  Game game(scenario);
  OpenBoard(game);
  EXPECT_TRUE(game.Look().HasText("Local"));

  // The first round gives the unnamed country a name, Turkey. The second offers Peru when a name
  // is already known, and must change nothing.
  for (const char* code : {"TR", "PE"}) {
    Install<FixedCountry>(Platform::Current().country, code);
    // The return of the connection sets off the lookup, so each round goes offline first. The wait
    // gives the game time to notice the change.
    for (const bool isPlugged : {false, true}) {
      cable->isPlugged = isPlugged;
      game.Wait(11s);
    }
    EXPECT_TRUE(game.Look().HasText("Turkey")) << "a named country is kept";
  }
  EXPECT_THAT(BoardCache::LoadCards("Turkey"), SizeIs(1));
}

TEST(Leaderboard, ThePlayerIsAskedForANameUntilTheyGiveAValidOne) {
  Game game(Named(""));
  OpenBoard(game);
  game.WaitAndTap("close");
  game.Wait(1s);
  EXPECT_THAT(Rows(), ElementsAre("1|Player-ME1234|IQ 100|3"));

  game.Tap("tab-home");
  OpenBoard(game);
  game.WaitAndTap("submit");
  EXPECT_TRUE(game.Look().HasText("Type at least three characters"));
  game.Tap("name");
  // The space at the end makes this name invalid. The letter typed below is added to it and makes
  // it valid.
  game.Type("Cassandra ");
  game.Tap("submit");
  EXPECT_TRUE(game.Look().HasText("Name is invalid"));
  EXPECT_FALSE(game.Look().HasText("Type at least three characters"));
  game.Tap("name");
  game.Type("Ş");
  game.Type(EditKey::Enter);
  game.Type(EditKey::Enter);
  game.Wait(1s);

  EXPECT_THAT(Rows(), ElementsAre("1|Cassandra Ş|IQ 100|3"));
  EXPECT_THAT(BoardCache::LoadCards(BoardCache::kGlobal),
              ElementsAre(FieldsAre("ME1234", "Cassandra Ş", 3, _, _)));
  EXPECT_EQ(OwnDocument(game)["nick_name"], "Cassandra Ş");
  const auto events = game.Events("set_name");
  ASSERT_THAT(events, SizeIs(1));
  EXPECT_EQ(events[0]["name"], "Cassandra Ş");
  EXPECT_EQ(events[0]["view_count"], 2);

  game.Restart();
  OpenBoard(game);
  EXPECT_THAT(game.Look().popups, IsEmpty());
}

TEST(Leaderboard, TheCacheStandsInForAServerThatIsDownOrAnswersRubbish) {
  const LoopbackServer rubbish(Reply{.body = "<html>"});
  const LoopbackServer nonsense(Reply{.body = R"({"country":[],"results":[{"objectId":"x"}]})"});

  // Three ways to fail: nothing answers, the body is not JSON, or the JSON has the wrong shape.
  // The board must come out the same each time.
  for (const std::string& url : {LoopbackServer::DeadUrl(), rubbish.Url(), nonsense.Url()}) {
    Scenario scenario = ReturningTo(url);
    // The cache has the player at level 2, behind a rival at level 3. The stored level 4 must win
    // over it and move them to the first row.
    scenario.stored["PlayerLevel"] = 4;
    // Cut off in the middle, so the local cache cannot be parsed and its tab stays empty.
    scenario.stored["Local"] = "{\"cards\":[{";
    Game game(scenario);
    OpenBoard(game);

    EXPECT_THAT(Rows(), ElementsAre("1|Quill|IQ 100|4", "2|Mira|IQ 120|3"));
    EXPECT_THAT(game.log.Lines(LogType::Error), Contains(StartsWith("Setting leaderboard name failed: ")));
    EXPECT_THAT(game.log.Lines(LogType::Warning), Contains(StartsWith("Error updating player level... ")));
    game.Tap("local");
    EXPECT_THAT(Rows(), IsEmpty());
  }
}

TEST(Leaderboard, ACountryFoundBeforeAnyUploadReportsTheLoginOnce) {
  Scenario scenario = ReturningTo(LoopbackServer::DeadUrl());
  // Without this entry the country does not depend on the dead server, so it is known although no
  // upload has succeeded.
  scenario.configuration.erase("country");
  Game game(scenario);
  OpenBoard(game);
  game.Restart();
  OpenBoard(game);
  // `Events` covers both runs, so a second login after the restart would be counted here.
  EXPECT_THAT(game.Events("backend_login"), SizeIs(1));
}

TEST(Leaderboard, WhileTheServerHangsTheBoardsAndTheCountryWaitForItButANewNameDoesNot) {
  const LoopbackServer stalled(Reply{.stalls = true});
  Scenario scenario = ReturningTo(stalled.Url(), "");
  scenario.stored["leaderboard_country_key"] = "Peru";
  Game game(scenario);
  OpenBoard(game);
  // A cached board exists but is not shown while the answer is still open. It steps in once a
  // request has failed.
  EXPECT_THAT(Rows(), IsEmpty());
  EXPECT_TRUE(game.Look().HasText("Country"));
  EXPECT_FALSE(game.Look().HasText("Peru")) << "the country tab is named when a refresh ends";
  SubmitName(game, "Quill");

  EXPECT_EQ(game.Store().GetString("leaderboard_name_key"), "Quill");
  EXPECT_THAT(game.Store().GetString("global"), HasSubstr(R"("id":"ME1234","name":"")"))
      << "the cache takes the name when its upload ends";
  game.Tap("local");
  EXPECT_THAT(Rows(), IsEmpty());
}

TEST(Leaderboard, TheOwnRowAndTheCacheTakeANewNameWhenItsUploadEnds) {
  // Holds back every write while `isHolding`, until the test lets them through.
  struct HeldWrites : DocumentDatabase {
    explicit HeldWrites(std::unique_ptr<DocumentDatabase> files) : files(std::move(files)) {}
    Future<std::vector<Document>> Find(Collection collection, DocumentQuery query) override {
      return files->Find(std::move(collection), std::move(query));
    }
    Future<std::string> Add(Collection collection, nlohmann::json fields) override {
      return files->Add(std::move(collection), std::move(fields));
    }
    Future<> Set(Collection collection, std::string id, nlohmann::json fields) override {
      return files->Set(std::move(collection), std::move(id), std::move(fields));
    }
    // The caller gets a future that stays open until `LetThrough` resolves the one kept with the
    // write. `Set` and `Add` are passed on even while holding.
    Future<> Update(Collection collection, std::string id, nlohmann::json fields) override {
      if (!isHolding) return files->Update(std::move(collection), std::move(id), std::move(fields));
      held.push_back({std::move(collection), std::move(id), std::move(fields), {}});
      return held.back().answer;
    }
    void LetThrough(Game& game) {
      // Cleared first, so that updates the game makes while the loop waits go straight to the
      // files and do not join the list.
      isHolding = false;
      for (Write& write : std::exchange(held, {})) {
        // The game hears of its write after the real one is done, so a read that follows finds the
        // new name.
        const Future<> written = files->Update(write.collection, write.id, write.fields);
        game.WaitUntil([&] { return written.IsDone(); });
        write.answer.Resolve();
      }
    }

    struct Write {
      Collection collection;
      std::string id;
      nlohmann::json fields;
      Future<> answer;
    };
    std::unique_ptr<DocumentDatabase> files;
    bool isHolding = false;
    std::vector<Write> held;
  };
  HeldWrites* writes = nullptr;
  Game game(NamelessWith(writes, &Platform::documents));
  OpenBoard(game);
  writes->isHolding = true;
  SubmitName(game, "Quill");

  EXPECT_THAT(game.Look().popups, IsEmpty());
  EXPECT_THAT(game.Events("set_name"), SizeIs(1));
  EXPECT_EQ(game.Store().GetString("leaderboard_name_key"), "Quill");
  ASSERT_THAT(writes->held, SizeIs(1));
  EXPECT_THAT(Rows(), ElementsAre("1|Player-ME1234|IQ 100|3"));
  EXPECT_THAT(BoardCache::LoadCards(BoardCache::kGlobal), ElementsAre(FieldsAre("ME1234", "", 3, _, _)));

  writes->LetThrough(game);
  game.Wait(1s);
  EXPECT_THAT(Rows(), ElementsAre("1|Quill|IQ 100|3"));
  EXPECT_THAT(BoardCache::LoadCards(BoardCache::kGlobal), ElementsAre(FieldsAre("ME1234", "Quill", 3, _, _)));
  EXPECT_EQ(OwnDocument(game)["nick_name"], "Quill");
}

TEST(Leaderboard, ANameIsSavedOnceThePlayersRecordIsReadyAndNotBefore) {
  // Analytics that give this install's id only when the test says so.
  struct LateInstanceId : Analytics {
    explicit LateInstanceId(std::unique_ptr<Analytics> files) : files(std::move(files)) {}
    Future<bool> CheckDependencies() override { return files->CheckDependencies(); }
    // The first call makes an open future and later calls give the same one, so a single `Resolve`
    // from the test answers them all. Until the game has asked, `id` is empty and there is nothing
    // to resolve.
    Future<std::string> GetAppInstanceId() override { return id ? *id : id.emplace(); }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
      files->LogEvent(name, parameters);
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
      files->SetUserProperty(name, value);
    }
    std::unique_ptr<Analytics> files;
    std::optional<Future<std::string>> id;
  };
  LateInstanceId* analytics = nullptr;
  Game game(NamelessWith(analytics, &Platform::analytics));
  OpenBoard(game);
  SubmitName(game, "Quill");
  // The player's record needs the install's id, so the popup stays open and no event is sent until
  // it comes.
  EXPECT_THAT(game.Look().popups, ElementsAre("SetNamePopup"));
  EXPECT_THAT(game.Events("set_name"), IsEmpty());

  analytics->id->Resolve("p-7");
  game.Wait(1s);
  EXPECT_THAT(game.Look().popups, IsEmpty());
  EXPECT_THAT(game.Events("set_name"), SizeIs(1));
  EXPECT_EQ(OwnDocument(game)["nick_name"], "Quill");
  EXPECT_EQ(OwnDocument(game)["user_pseudo_id"], "p-7");
  EXPECT_THAT(Rows(), ElementsAre("1|Quill|IQ 100|3"));
}

TEST(Leaderboard, ANameWhoseUploadFailsStillReachesTheRowAndTheCache) {
  Game game(ReturningTo(LoopbackServer::DeadUrl(), ""));
  OpenBoard(game);
  EXPECT_THAT(Rows(), ElementsAre("1|Mira|IQ 120|3", "2|Player-ME1234|IQ 100|3"));
  SubmitName(game, "Quill");

  EXPECT_THAT(game.log.Lines(LogType::Error), Contains(StartsWith("Failed to Sync Nickname")));
  EXPECT_THAT(Rows(), ElementsAre("1|Mira|IQ 120|3", "2|Quill|IQ 100|3"));
  // A failed upload has ended too, and the end is the moment at which the cache takes the name.
  EXPECT_THAT(game.Store().GetString("global"), HasSubstr(R"("id":"ME1234","name":"Quill")"));
}

}  // namespace
}  // namespace tandrel
