/*
 * Checks how level, category and word files are found, parsed, kept in memory and replaced by
 * remote ones, and how unplayable levels are recognised. The fixture gives the platform a folder
 * of its own, into which a test writes small JSON files before it asks DataLoader for them. A
 * failed load returns an empty record, so the log has to tell what went wrong. The tests of id
 * lists, grids and faults need no files, and the last test runs a whole Game with a remote config.
 */
#include "puzzle/content/data_loader.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "play/game.h"
#include "services/firebase_manager.h"
#include "support/level_rows.h"

namespace tandrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

// A base class instead of a member, and listed first, because bases are built in order and before
// members: PlatformTest needs the folder's path in its constructor. The folder also outlives
// PlatformTest on the way down.
struct OwnResources {
  TempFolder folder;
};

class DataLoaderTest : protected OwnResources, public PlatformTest {
 protected:
  DataLoaderTest() : PlatformTest(folder.Path()) {}

  void Ship(const std::string& resource, std::string_view text) {
    WriteFile(folder / (resource + ".json"), text);
  }
  // Stores the path as the level's name, so that a loaded level tells which file it came from.
  void ShipLevel(const std::string& resource) {
    Ship(resource, Json{{"properties", {{"level_name", resource}}}}.dump());
  }
  static std::string FileOfLevel(int number) {
    return DataLoader::LoadLevelData(number).properties.levelName;
  }
};

TEST_F(DataLoaderTest, LevelsBeyondTheLastReplayFrom201) {
  // Up to 1000 each number has its own file; after that the 800 levels from 201 to 1000 repeat. So
  // 1500 is 499 places past 1001 and gives 700, and 1801 starts over at 201.
  const std::pair<int, std::string> cases[] = {{999, "00999"},  {1000, "01000"}, {1001, "00201"},
                                               {1500, "00700"}, {1800, "01000"}, {1801, "00201"}};
  for (const auto& [number, digits] : cases) {
    ShipLevel("Levels/" + digits + "_Level");
    EXPECT_EQ(FileOfLevel(number), "Levels/" + digits + "_Level") << number;
  }
}

TEST_F(DataLoaderTest, TheLevelsFolderComesFirstWhereItHasAReadableFile) {
  for (const char* name : {"00001_Level", "00002_Level", "00003_Level", "B/00001_Level"}) {
    ShipLevel(std::string("Levels/") + name);
  }
  // Level 2 is broken in B and level 3 is absent there. Both must fall back to the shipped file
  // without logging an error.
  Ship("Levels/B/00002_Level", "{ broken");
  settings.SetString("LevelsFolder", "B");

  EXPECT_EQ(FileOfLevel(1), "Levels/B/00001_Level");
  EXPECT_EQ(FileOfLevel(2), "Levels/00002_Level");
  EXPECT_EQ(FileOfLevel(3), "Levels/00003_Level");
  EXPECT_THAT(log.Lines(LogType::Error), ElementsAre());
}

TEST_F(DataLoaderTest, AbsentAndBrokenFilesGiveEmptyRecordsAndAnError) {
  Ship("Levels/00007_Level", "{ broken");
  EXPECT_EQ(DataLoader::LoadLevelData(7), LevelData{});
  EXPECT_EQ(DataLoader::LoadDailyLevelData(3), LevelData{});
  EXPECT_EQ(DataLoader::GetCategoryData("421").categoryId, "");
  EXPECT_EQ(DataLoader::GetWordData("x_1").word, "");
  EXPECT_TRUE(DataLoader::ReadRewardsJson().empty());
  EXPECT_FALSE(DataLoader::LoadDailyQuestsData());

  // The errors come in the order of the calls above. The word x_1 is sought in category x, the
  // part before its underscore, and the entry without a name belongs to the rewards.
  const std::string failed = "Failed to load JSON file: ";
  EXPECT_THAT(log.Lines(LogType::Error),
              ElementsAre(failed + "00007_Level", failed + "00003_DailyLevel", failed + "Category421",
                          failed + "Categoryx", failed, failed + "StagesData"));
}

TEST_F(DataLoaderTest, ACategoryIsReadOnceUnlessTheEditorAsks) {
  const auto shipWord = [&](const char* word) {
    Ship("Categories/0012_Science",
         Json{{"category_id", "12"}, {"words", Json::array({{{"word_id", "12_3"}, {"word", word}}})}}.dump());
  };
  shipWord("Atom");
  // The padded id and the plain 12 used below must reach the same kept category.
  EXPECT_EQ(DataLoader::GetCategoryData("0012").categoryId, "12");

  shipWord("Laser");
  EXPECT_EQ(DataLoader::GetCategoryData("12").words.at(0).word, "Atom");
  EXPECT_EQ(DataLoader::GetWordData("12_3").word, "Atom");
  // The editor's call reads the file again and also renews what later word lookups see.
  DataLoader::GetCategoryDataForEditor("12");
  EXPECT_EQ(DataLoader::GetWordData("12_3").word, "Laser");
}

TEST_F(DataLoaderTest, AWordLookupKeepsOnlyTheWordThatItFound) {
  const auto shipWords = [&](const char* second) {
    Ship("Categories/0012_Science",
         Json{{"category_id", "12"},
              {"image_id", "science"},
              {"words", Json::array({{{"word_id", "12_1"}, {"word", "Atom"}, {"description", "Tiny"}},
                                     {{"word_id", "12_2"}, {"word", second}}})}}
             .dump());
  };
  shipWords("Laser");
  EXPECT_EQ(DataLoader::GetWordData("12_1").description, "Tiny");

  // Changing the file between two lookups shows what was kept: had the first stored the whole
  // category, 12_2 would still be Laser.
  shipWords("Lens");
  EXPECT_EQ(DataLoader::GetWordData("12_2").word, "Lens") << "Its neighbour was not kept.";
  // The words kept so far must not pass for a loaded category, which would lack its image.
  EXPECT_EQ(DataLoader::GetCategoryData("12").imageId, "science");
}

TEST(IdList, ReadsIdsInOrderAndKeepsThePlaceOfOneThatIsNotText) {
  CategoryData category;
  // The number 12 turns into an empty id in its place, and the genuine empty string stays too, so
  // four entries remain.
  ReadFields(Json{{"incompatible_with", Json::array({"7", 12, "", "12_30"})}}, category);
  EXPECT_THAT(category.incompatibleWith, ElementsAre("7", "", "", "12_30"));
  EXPECT_EQ(category.incompatibleWith, (IdList{"7", "", "", "12_30"}));
  EXPECT_NE(category.incompatibleWith, (IdList{"7", "", "12_30"}));

  // A value that is no array leaves the earlier four entries as they were.
  ReadFields(Json{{"incompatible_with", "not a list"}}, category);
  EXPECT_EQ(category.incompatibleWith.Size(), 4);
}

TEST(LevelGrid, TurnsRowsOverAndDropsTheEmptyOnesAndEmptyColumns) {
  LevelData level = LevelOfRows({"0", "a 0 b", "0", "c 0 d"});
  level.data.push_back("beyond the grid");
  // The bottom row c 0 d comes out first. The rows of a single 0 vanish, as does the middle
  // column, which is 0 in both remaining rows, and the surplus line is ignored.
  EXPECT_EQ(FilterGrid(DataLoader::GetGridOfDataReverse(level.data)), (TextGrid{{"c", "d"}, {"a", "b"}}));
}

TEST(LevelFault, NamesWhatMakesALevelUnplayable) {
  const auto faultOf = [](const LevelData& level) {
    return FindLevelFault(level, [](const std::string& id) { return id != "1_99"; });
  };
  EXPECT_EQ(faultOf(LevelOfRows({"1_1 1_2", "0", "1_3 2_1"}, {"2_2"})), std::nullopt);

  // In the last two cases the words differ in what they lack: 2_1 has no partner anywhere, while
  // 1_1 and 2_1 have theirs in the word bank but no match on the board to begin with.
  const std::pair<LevelData, const char*> cases[] = {
      {{{"1_1", "1_2"}, {}}, "2 cells"},
      {LevelOfRows({}), "empty"},
      {LevelOfRows({"1_1 1_2", "1_3 0"}), "hole"},
      {LevelOfRows({"1_1 1_99"}), "unknown"},
      {LevelOfRows({"1_1 1_2"}, {"1_99"}), "unknown"},
      {LevelOfRows({"1_1 1_2 2_1"}), "only one word"},
      {LevelOfRows({"1_1 2_1"}, {"1_2", "2_2"}), "belong together"},
  };
  for (const auto& [level, reason] : cases) EXPECT_THAT(faultOf(level), Optional(HasSubstr(reason)));
}

TEST(RemoteLevels, ReplaceShippedOnesOnlyWhenTheyCanBePlayed) {
  // As many categories as cells: the two on the board clear it for the two in the word bank.
  const LevelData playable = LevelOfRows({"35_1 35_2", "52_1 52_2"}, {"34_1", "34_2", "40_1", "40_2"});
  Game game(
      {.remoteConfig = {{"Level_201", Json{{"data", playable.data},
                                           {"properties", {{"inventory", playable.properties.inventory}}}}
                                          .dump()},
                        {"Level_202", Json{{"data", LevelOfRows({"35_1 35_999"}).data}}.dump()},
                        {"Level_203", "{ broken"},
                        {"Level_204", "  "}}});
  game.WaitUntil(
      [] { return FirebaseManager::Find() && FirebaseManager::Find()->RemoteConfig().isInitialized; });

  // Level 1001 replays 201, so it must pick up the remote Level_201.
  EXPECT_EQ(DataLoader::LoadLevelData(1001), playable);
  for (const int number : {202, 203, 204}) {
    EXPECT_EQ(DataLoader::LoadLevelData(number).properties.levelName, "Level_" + std::to_string(number));
  }
  EXPECT_THAT(game.log.Lines(LogType::Error),
              testing::IsSupersetOf({"Failed to load remote JSON file: 00202_Level",
                                     "Failed to load remote JSON file: 00203_Level"}));
  // A blank value counts as no remote level, so it must not be announced as one.
  EXPECT_THAT(game.log.Lines(LogType::Log), Not(Contains("Remote Level: 00204_Level")));
}

}  // namespace
}  // namespace tandrel
