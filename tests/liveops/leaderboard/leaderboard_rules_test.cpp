/*
 * Checks the rules behind the leaderboard without a server: which nicknames are accepted, which
 * board a country code leads to, how a user document becomes a card, and how boards are cached as
 * JSON in the settings. The cache tests write through SaveCards or straight into the settings,
 * then read with LoadCards, so both the text and the cards made from it are fixed. The last test
 * changes the player's level in the cached boards.
 */
#include "engine/core/strings.h"
#include "liveops/leaderboard/board_cache.h"
#include "liveops/leaderboard/country_data_catalog.h"
#include "liveops/leaderboard/nickname_rules.h"
#include "services/documents/fire_store_user.h"
#include "support/platform_test.h"

namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

using LeaderboardRules = PlatformTest;

TEST_F(LeaderboardRules, ANicknameIsJudgedByTheFirstRuleItBreaks) {
  // The key is the expected message, with "accepted" standing for no problem. The two limits count
  // differently: "a b" is too short because spaces do not count towards three, while "Fifteen
  // letters" reaches fifteen with its space included. Letters are counted, not bytes, so fifteen
  // Turkish letters pass. A lone "é" is invalid rather than too short, and a rude name of nineteen
  // characters is too long rather than invalid, which shows the order of the rules.
  const std::map<std::string, std::vector<std::string>> namesByAnswer = {
      {"accepted", {"Ada", "a b c", "007", "Fifteen letters", "ĞÜŞÖÇİğüşöçıĞÜŞ"}},
      {"Type at least three characters",
       {"", "   ", "\u00A0\u00A0\u00A0", "\u3000", "\t\u2028\u205F\u1680", "ab", "a b", "şç"}},
      {"Type Not more than fifteen characters",
       {"Sixteen letters1", "ĞÜŞÖÇİğüşöçıĞÜŞÖ", "shit and a lot more"}},
      {"Name is invalid",
       {"é", "Ada ", " Ada", "Ada  Bo", "René", "Ada\n", "<b>Ada", "Ada\xff", "Ada\u00A0Bo",
        "\u200B\u200B\u200B"}}};
  for (const auto& [answer, names] : namesByAnswer) {
    for (const std::string& name : names)
      EXPECT_EQ(FindNicknameProblem(name).value_or("accepted"), answer) << name;
  }
}

TEST_F(LeaderboardRules, TheWordFilterSeesThroughDisguisesButNotIntoOrdinaryNames) {
  // These hold a listed word inside a longer one, or only in digits as in 455, and must pass.
  for (const char* name : {"Cassandra", "Scunthorpe", "Hancock", "Yamashita", "Ana L", "Nazim", "Essex",
                           "Bob 455", "Rabbit Chase", "Işık"}) {
    EXPECT_EQ(FindNicknameProblem(name), std::nullopt) << name;
  }
  // Here the word stands alone, is set off by a capital, digits or repeated x, or is spelt with
  // digits or spaces.
  for (const char* name :
       {"ass", "Big ASS", "BigAss", "ass99", "5h1t", "s h i t", "xxfuckxx", "Nazis", "SİKTİR"}) {
    EXPECT_EQ(FindNicknameProblem(name), "Name is invalid") << name;
  }
}

TEST_F(LeaderboardRules, OnlyACountryWithAShortNameGetsABoardOfItsOwn) {
  EXPECT_EQ(CountryDataCatalog::GetCountryName("TR"), "Turkey");
  EXPECT_EQ(CountryDataCatalog::GetCountryName("BF"), "Burkina Faso");
  // Codes are case sensitive: "tr" falls back to Local just as an empty code does.
  for (const char* code : {"DO", "tr", "", "global"})
    EXPECT_EQ(CountryDataCatalog::GetCountryName(code), "Local");
}

TEST_F(LeaderboardRules, ANameFromTheServerBecomesOneShortLine) {
  FireStoreUser user;
  user.nickName = "a\nb";
  while (user.nickName.size() < 100'000) user.nickName += "ş";

  const std::u32string cut = DecodeUtf8(CardData::Of(user).name);

  // The line break becomes a space, and 3 + 61 gives 64 characters. Each ş takes two bytes, so a
  // cut by bytes could split a letter.
  EXPECT_EQ(cut, U"a b" + std::u32string(61, U'ş'));
}

TEST_F(LeaderboardRules, TheCacheKeepsItsFormatAndAnUnreadableOneIsEmpty) {
  BoardCache::SaveCards({{"A1", "", 9, 2, 104}}, "Peru");
  EXPECT_EQ(settings.GetString("Peru"),
            R"({"cards":[{"id":"A1","name":"","level":9,"trophyCount":2,"iq":104}]})");
  EXPECT_THAT(BoardCache::LoadCards("Peru"), ElementsAre(FieldsAre("A1", "", 9, 2, 104)));

  // One bad entry empties the whole board, as the last text shows.
  for (const char* text : {"", "{\"cards\":[{", "[]", R"({"cards":7})", R"({"cards":[7,{}]})"}) {
    settings.SetString("Peru", text);
    EXPECT_THAT(BoardCache::LoadCards("Peru"), IsEmpty()) << text;
  }
}

TEST_F(LeaderboardRules, TheOfflinePatchKeepsTiesInOrderAndAddsNobody) {
  settings.SetString("backend_id", "ME");
  BoardCache::SaveCards({{"A", "", 9}, {"B", "", 7}, {"C", "", 5}, {"D", "", 5}, {"ME", "", 4, 3}}, "global");
  // A board without the player is left as it was stored.
  const std::string local = R"({"cards": [{"id": "A", "level": 9}]})";
  settings.SetString("Local", local);

  // ME rises from 4 to 7 and lands behind B, who already had 7; C and D, level at 5, keep their
  // order.
  BoardCache::SetPlayerLevelForOffline(7);

  std::string order;
  for (const CardData& card : BoardCache::LoadCards("global"))
    order += card.id + std::to_string(card.level) + " ";
  EXPECT_EQ(order, "A9 B7 ME7 C5 D5 ");
  EXPECT_THAT(BoardCache::LoadCards("Local"), ElementsAre(FieldsAre("A", "", 9, 0, 0)));
  // The stored text has spaces after its colons that SaveCards does not write, so saving it again
  // would show here.
  EXPECT_EQ(settings.GetString("Local"), local);
}

}  // namespace
}  // namespace tandrel
