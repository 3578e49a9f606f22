/*
 * Runs `RunLevelsTool` with the arguments of a command line and checks its status, its two output
 * streams and the files it leaves. Tests that change content use the `LevelsTool` fixture, which
 * works in a temporary folder. The others read the shipped resources, so their expectations depend
 * on the shipped levels.
 */
#include "levels/levels_tool.h"

#include <sstream>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace tandrel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Outcome {
  int status;
  std::string out;
  std::string errors;
};

Outcome RunTool(const std::string& command, const std::string& resources = ShippedResourceFolder()) {
  // Splitting at spaces means that no argument within `command` can contain one. The resource
  // folder is inserted as an argument of its own, so its path may.
  std::vector<std::string> arguments = Split(command, ' ');
  arguments.insert(arguments.begin(), {"--resources", resources});
  std::ostringstream out;
  std::ostringstream errors;
  const int status = RunLevelsTool(arguments, out, errors);
  return {status, out.str(), errors.str()};
}

TEST(ShippedContent, PassesTheCheck) {
  const Outcome outcome = RunTool("check");
  EXPECT_EQ(outcome.errors, "");
  EXPECT_EQ(outcome.status, 0);
}

// Works on a copy of the shipped resources.
class LevelsTool : public testing::Test {
 protected:
  // `folder` is a member and therefore exists before this body runs. The recursive option is
  // needed for subfolders such as "Levels" and "Categories".
  LevelsTool() { copy(ShippedResourceFolder(), folder.Path(), std::filesystem::copy_options::recursive); }

  Outcome Run(const std::string& command) { return RunTool(command, folder.Path()); }
  std::string Text(const std::string& file) { return ReadFile(folder / file).value_or(""); }
  // Hands the parsed file to `change` and writes the whole of it back, so a test can bend one
  // value and keep the rest as shipped.
  void Edit(const std::string& file, const std::function<void(Json&)>& change) {
    Json json = Json::parse(Text(file));
    change(json);
    WriteFile(folder / file, json.dump());
  }

  TempFolder folder;
};

TEST_F(LevelsTool, TheShippedLevelsFollowTheirTemplatesAndALostOneIsRebuiltAlone) {
  // Only level 40 has to be made again. The zero for the daily series shows that levels which
  // still follow their templates are not counted as changed.
  remove(folder / "Levels/00040_Level.json");
  const Outcome outcome = Run("build");
  EXPECT_EQ(outcome.errors, "");
  EXPECT_EQ(outcome.out, "Level: 1 changed [40]\nDaily: 0 changed []\n");
}

TEST_F(LevelsTool, BuildsAWholeNewSetFromAnotherSeed) {
  // Must be read first, as the build replaces the file.
  const std::string before = Text("Levels/00500_Level.json");
  EXPECT_EQ(Run("build --fresh --seed 2").errors, "");
  EXPECT_NE(Text("Levels/00500_Level.json"), before);
}

TEST_F(LevelsTool, TheCheckNamesEveryFaultyFile) {
  // Level 10 under the number 12 has to bring two faults, one about a category and one about its
  // layout.
  WriteFile(folder / "Levels/00012_Level.json", Text("Levels/00010_Level.json"));
  WriteFile(folder / "Levels/00020_Level.json", Text("Levels/00031_Level.json"));
  WriteFile(folder / "Levels/00300_Level.json", "{ broken");
  Edit("DailyLevels/00002_DailyLevel.json", [](Json& level) { level["properties"]["time"] = 20; });
  Edit("ProgressGiftRewards.json", [](Json& table) { table["reward_progress"].erase(3); });
  // Index 9 is the tenth word. Removing the first excluded category makes that clash one-sided,
  // and the fault is reported for the category that still lists "35".
  Edit("Categories/0035_Fruits.json", [](Json& fruits) {
    fruits["words"][9]["word"] = "Pomegranateseed";
    fruits["incompatible_with"].erase(0);
  });

  const Outcome outcome = Run("check");
  EXPECT_EQ(outcome.status, 1);
  // Each piece is searched for by itself, so the order of the faults does not matter.
  for (const char* fault :
       {"00012_Level.json: category", "00012_Level.json: its layout returns",
        "00020_Level.json: the word bank", "00300_Level.json: Data not found",
        "00002_DailyLevel.json: it allows less", "ProgressGiftRewards.json: the row",
        "Fruits.json: \"Pomegranateseed\" does not fit", "\"35\", which does not list it back"}) {
    EXPECT_THAT(outcome.errors, HasSubstr(fault));
  }
}

TEST_F(LevelsTool, SavesGeneratedLevelsInTurnAndNothingWhenOneFails) {
  // Number 5 can be generated and 7777 has no template. As the good one comes first, the missing
  // file 1001 shows that nothing is saved before all have succeeded.
  const Outcome failed = Run("generate 5 7777 --save-as 1001");
  EXPECT_EQ(failed.status, 1);
  EXPECT_THAT(failed.errors, HasSubstr("07777_Level_Template.json: Data not found"));
  EXPECT_EQ(Text("Levels/01001_Level.json"), "");

  EXPECT_EQ(Run("generate 5 31 --save-as 1001").errors, "");
  EXPECT_THAT(Run("quiz 1001 1002").out, AllOf(HasSubstr("Level 1001\n  4 groups"), HasSubstr("Level 1002")));
}

TEST(LevelPreview, ShowsWordsOrATemplatesNumbersAndTheQuizHidesTheCategories) {
  EXPECT_THAT(RunTool("show 0").out, HasSubstr("APPLE"));
  EXPECT_THAT(RunTool("show 0 --template").out, HasSubstr("35"));
  EXPECT_THAT(RunTool("quiz 0").out, AllOf(HasSubstr("APPLE"), testing::Not(HasSubstr("Fruits"))));
  // The pattern allows no line break, so the word must be on the same line as its category.
  EXPECT_THAT(RunTool("quiz 0 --key").out, testing::ContainsRegex("Fruits: [^\n]*APPLE"));
}

TEST(LevelPreview, DrawsTheLevelToAPictureOrSaysWhyNot) {
  const TempFolder folder;
  const auto picture = [&](const std::string& level) {
    EXPECT_EQ(RunTool("show " + level + " --png " + (folder / "level.png").string()).errors, "");
    return ReadFile(folder / "level.png").value_or("");
  };
  // Both pictures go to the same file, so the first is read into a string before the second is
  // drawn.
  const std::string words = picture("31");
  // The hex escape ends at the P, which is no hex digit. The text is the byte 0x89 and "PNG", with
  // which a PNG file begins.
  EXPECT_TRUE(words.starts_with("\x89PNG"));
  EXPECT_TRUE(words != picture("31 --template"));

  // "level.png" is a file by now, so nothing can be created below it and the write must fail.
  const Outcome failed = RunTool("show 31 --png " + (folder / "level.png/below.png").string());
  EXPECT_EQ(failed.status, 1);
  EXPECT_THAT(failed.errors, HasSubstr("below.png"));
}

}  // namespace
}  // namespace tandrel
