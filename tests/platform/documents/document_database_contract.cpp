/*
 * Holds the tests that each document database has to pass, whichever factory the suite is
 * instantiated with. A test builds players in its own country, writes them through the interface
 * and reads them back with FindOwn, which filters on that country, so documents left by other
 * tests do not disturb it. Await runs a request to its end and throws if it was rejected; Refusal
 * gives the text of a rejection for comparison.
 */
#include "platform/documents/document_database_contract.h"

namespace tandrel {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Too large for 32 bits, so a database that narrows its integers fails.
constexpr std::int64_t kMoment = 1'804'248'000'000;

std::vector<std::string> Names(const std::vector<Document>& documents) {
  std::vector<std::string> names;
  for (const Document& document : documents) names.push_back(document.fields.at("nick_name"));
  return names;
}

}  // namespace

std::vector<Document> DocumentDatabaseContract::FindOwn(std::vector<DocumentQuery::Order> order, int limit) {
  return Await(database->Find(players, {.where = {{"country", country}}, .orderBy = order, .limit = limit}));
}

Json DocumentDatabaseContract::Player(const std::string& name, int level, int trophies,
                                      std::int64_t timestamp) {
  // The counter makes each id different within a test, and the country sets it apart from those of
  // other tests.
  return {{"bcknd_id", country + std::to_string(++playerCount)},
          {"user_pseudo_id", ""},
          {"nick_name", name},
          {"country", country},
          {"current_level", level},
          {"current_trophy", trophies},
          {"timestamp", timestamp}};
}

// The long runs share this file and have no database to try.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DocumentDatabaseContract);

TEST_P(DocumentDatabaseContract, GivesBackExactlyWhatWasAddedOnALaterFrame) {
  const Json player = Player("Işıl Çağ", 7, 2, kMoment);

  const Future<std::string> id = database->Add(players, player);
  // Even a database that could answer at once must not finish inside the call.
  EXPECT_FALSE(id.IsDone());
  Await(id);

  EXPECT_THAT(FindOwn(), ElementsAre(FieldsAre(id.Result(), player)));
  // Compares the text because JSON numbers compare equal across types: a timestamp that came back
  // as a floating-point number would pass the check above but not print like this.
  EXPECT_EQ(FindOwn().at(0).fields["timestamp"].dump(), "1804248000000");
}

TEST_P(DocumentDatabaseContract, OrdersOnSeveralFieldsThenCuts) {
  // Added out of order, with values that sort wrongly as text, where 9 would beat 10 and 2 would
  // beat 11. Level and trophies descend and the timestamp ascends, so "early" precedes "late".
  // "last" has the most trophies but the lowest level, and the limit of 4 cuts it.
  for (const Json& player :
       {Player("last", 9, 50, 1), Player("late", 10, 2, kMoment + 1), Player("best", 100),
        Player("early", 10, 2, kMoment), Player("trophies", 10, 11, kMoment + 2)}) {
    Await(database->Add(players, player));
  }

  EXPECT_THAT(Names(FindOwn({{"current_level", true}, {"current_trophy", true}, {"timestamp"}}, 4)),
              ElementsAre("best", "trophies", "early", "late"));
}

TEST_P(DocumentDatabaseContract, EveryFilterMustMatchAndItsValueIsOnlyData) {
  // Mixes quotes, placeholders and URL signs, so a value pasted unescaped into a statement or an
  // address would change the query or fail to match.
  const std::string hostile = R"(x' OR '1'='1" $1 ?&limit=0#%41+\)";
  for (const Json& player : {Player(hostile, 1), Player("Ada", 1), Player("Ada", 2), Player("ada", 2)}) {
    Await(database->Add(players, player));
  }
  const auto find = [&](const std::string& name, int level) {
    return Names(Await(database->Find(
        players, {.where = {{"country", country}, {"nick_name", name}, {"current_level", level}}})));
  };

  EXPECT_THAT(find(hostile, 1), ElementsAre(hostile));
  // "ada" has the same level and must not match, so text is compared by case.
  EXPECT_THAT(find("Ada", 2), ElementsAre("Ada"));
  EXPECT_THAT(find("Ada", 3), IsEmpty());
}

TEST_P(DocumentDatabaseContract, UpdateKeepsOtherFieldsAndNeedsTheDocument) {
  Json player = Player("Ada", 1, 5);
  const std::string id = Await(database->Add(players, player));

  Await(database->Update(players, id, {{"current_level", 2}}));
  // This player carries the test's country, so if the update created a document, the last check
  // would find two.
  EXPECT_THROW(Await(database->Update(players, "missing", Player("Bo"))), ServiceError);

  player["current_level"] = 2;
  EXPECT_THAT(FindOwn(), ElementsAre(FieldsAre(id, player)));
}

TEST_P(DocumentDatabaseContract, SetCreatesOrReplaces) {
  // The slash and the question mark have a meaning in a URL and must still arrive as part of the
  // id.
  const std::string id = country + "/?";
  Json larger = Player("Ada");
  larger["current_iq"] = 90;

  // The second round lacks current_iq, so a database that merges instead of replacing would leave
  // it behind.
  for (const Json& fields : {larger, Player("Bo")}) {
    Await(database->Set(players, id, fields));
    EXPECT_THAT(FindOwn(), ElementsAre(FieldsAre(id, fields)));
  }
}

TEST_P(DocumentDatabaseContract, RefusesNamesAndValuesThatCouldBeCommands) {
  // Field names may end up in the text of a query, where they cannot be bound like values, so each
  // way in has to refuse them.
  for (const char* name : {"a') OR 1 --", "a\"", "a.b", "-a", "$or", "ACL", ""}) {
    SCOPED_TRACE(name);
    EXPECT_THAT(Refusal(database->Find(players, {.where = {{name, 1}}})), HasSubstr("field name"));
    EXPECT_THAT(Refusal(database->Find(players, {.orderBy = {{name}}})), HasSubstr("field name"));
    EXPECT_THAT(Refusal(database->Add(players, {{name, 1}})), HasSubstr("field name"));
  }
  // An object in place of a value could bring in an operator such as $ne.
  EXPECT_THAT(Refusal(database->Find(players, {.where = {{"country", {{"$ne", ""}}}}})),
              HasSubstr("plain value"));
}

}  // namespace tandrel
