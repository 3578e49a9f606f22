/*
 * Tests how `LevelGenerator::FillTemplate` puts words into a template and how `FindShippingFault`
 * judges a finished level. Each test bends a small word library or the wishes first and then calls
 * `Fill`, which builds a new `WordLibrary` from the categories as they are at that moment. In a
 * template a positive number is a fixed category, and a negative one is a slot that takes one of
 * the candidates.
 */
#include "levels/level_generator.h"

#include <fmt/core.h>

#include "levels/content_check.h"
#include "levels/content_files.h"
#include "support/engine_test.h"
#include "support/level_rows.h"

namespace tandrel {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Optional;
using testing::UnorderedElementsAre;

class LevelGeneratorTest : public testing::Test {
 protected:
  // Four categories of four words, with no clashes.
  LevelGeneratorTest() {
    for (int id = 1; id <= 4; ++id) {
      CategoryData& category = categories.emplace_back();
      category.categoryId = std::to_string(id);
      for (int i = 1; i <= 4; ++i) {
        // The second word of category 3 gets the id "3_2".
        const std::string wordId = fmt::format("{}_{}", id, i);
        category.words.push_back({wordId, "Word " + wordId, {}, {}});
      }
    }
    wishes.candidates = {1, 2, 3, 4};
  }

  LevelData Fill(const LevelData& levelTemplate) {
    // The 9 is the level number, which comes back in the expected file name
    // "00009_Level_Template.json".
    return LevelGenerator::FillTemplate(9, levelTemplate, WordLibrary(categories, {}), wishes, random);
  }

  std::vector<CategoryData> categories;
  LevelGenerator::Wishes wishes;
  Random random{1};
};

TEST_F(LevelGeneratorTest, ASlotNeverClashesWithAFixedCategoryWhicheverSideListsIt) {
  // Category 1 lists 2, and category 3 lists 1, so with 1 fixed only category 4 is left for slot
  // -1. The slot in the bank must get the same category as those in the cells.
  categories[0].incompatibleWith = {"2"};
  categories[2].incompatibleWith = {"1"};
  LevelData levelTemplate = LevelOfRows({"1 -1 1", "-1 1 -1"}, {"1", "-1"});
  levelTemplate.properties.time = 90;

  const LevelData level = Fill(levelTemplate);
  EXPECT_THAT(WordIdsOf(level), UnorderedElementsAre("1_1", "1_2", "1_3", "1_4", "4_1", "4_2", "4_3", "4_4"));
  EXPECT_EQ(Layout::Of(level), Layout::Of(LevelOfRows({"1 4 1", "4 1 4"}, {"1", "4"})));
  EXPECT_EQ(level.properties.time, 90);
}

TEST_F(LevelGeneratorTest, LeavesOutWordsWithASecondHomeInTheLevel) {
  // Three kinds of clash: 1_1 lists category 2, category 1 lists 2_1, and 1_2 and 2_2 differ only
  // in case. Two words remain on each side.
  categories[0].words[0].incompatibleWith = {"2"};
  categories[0].incompatibleWith = {"2_1"};
  categories[0].words[1].word = "Bass";
  categories[1].words[1].word = "BASS";
  EXPECT_THAT(WordIdsOf(Fill(LevelOfRows({"1 1 2 2"}))), UnorderedElementsAre("1_3", "1_4", "2_3", "2_4"));

  // Category 2 would leave category 1 too few words.
  EXPECT_EQ(Layout::Of(Fill(LevelOfRows({"1 1 1 -1"}))), Layout::Of(LevelOfRows({"1 1 1 3"})));
}

TEST_F(LevelGeneratorTest, ReplacesOnlyWhatIsNoLongerFairInAnEarlierLevel) {
  wishes.earlier = LevelOfRows({"4_3 4_1 4_2", "3_4 3_2 3_1"});
  // 4_1 can no longer stand beside category 3. Its place goes to 4_4, the one word of category 4
  // that the earlier level does not use, and the other five words keep their cells.
  categories[3].words[0].incompatibleWith = {"3"};
  EXPECT_EQ(Fill(LevelOfRows({"-1 -1 -1", "-2 -2 -2"})), LevelOfRows({"4_3 4_4 4_2", "3_4 3_2 3_1"}));
}

TEST_F(LevelGeneratorTest, AFaultyTemplateIsRefusedWithItsFileAndTheReason) {
  categories[1].incompatibleWith = {"1"};
  // Two of the reasons come from counting: four cells and one bank entry need five words of a
  // category that has four, and four slots need four categories although 1 and 2 exclude each
  // other.
  const std::pair<LevelData, const char*> cases[] = {
      {LevelOfRows({"1 x"}), "\"x\" is no category number"},
      {LevelOfRows({"1 1"}, {"-1"}), "no cell uses"},
      {LevelOfRows({"1 5"}), "no category 5"},
      {LevelOfRows({"1 2"}), "category 2 clashes"},
      {LevelOfRows({"1 1 1 1"}, {"1"}), "too few words"},
      {LevelOfRows({"-1 -2 -3 -4"}), "fewer compatible categories"},
  };
  for (const auto& [levelTemplate, reason] : cases) {
    // The call is wrapped in a lambda because `ThrowsMessage` must run it itself to catch the
    // exception.
    EXPECT_THAT([&] { Fill(levelTemplate); },
                testing::ThrowsMessage<ContentError>(
                    AllOf(HasSubstr("00009_Level_Template.json"), HasSubstr(reason))));
  }

  categories[1].incompatibleWith = {"01"};
  EXPECT_THROW(Fill(LevelOfRows({})), ContentError);
}

TEST_F(LevelGeneratorTest, TheCheckFindsWhatMakesALevelUnfitToShip) {
  // Category 1 excludes all of category 3 but only one word of category 2, so the same pair of
  // categories is fine without 2_4 and faulty with it.
  categories[0].incompatibleWith = {"3", "2_4"};
  const WordLibrary library(categories, {});
  EXPECT_EQ(FindShippingFault(LevelOfRows({"1_1 1_2 1_3", "2_1 2_2 2_3"}), library), std::nullopt);

  // In the last case the two tiles of category 2 stand at the ends of a single row. The 3 and the
  // 4 between them have their partners in the bank, so no chain can start.
  const std::pair<LevelData, const char*> cases[] = {
      {LevelOfRows({"1_1", "1_2", "1_3"}), "2 to 4 columns"},
      {LevelOfRows({"1_1 1_2", "2_1 2_2"}), "only 2 words"},
      {LevelOfRows({"1_1 1_2 1_3", "3_1 3_2 3_3"}), "clashes"},
      {LevelOfRows({"1_1 1_2 1_3", "2_1 2_2 2_4"}), "(2_4)"},
      {LevelOfRows({"1_1 1_2 1_1", "2_1 2_2 2_3"}), "(1_1)"},
      {LevelOfRows({"2_1 3_1 4_1 2_2"}, {"2_3", "3_2", "3_3", "4_2", "4_3"}), "without a shuffle"},
  };
  for (const auto& [level, reason] : cases)
    EXPECT_THAT(FindShippingFault(level, library), Optional(HasSubstr(reason)));
}

}  // namespace
}  // namespace tandrel
