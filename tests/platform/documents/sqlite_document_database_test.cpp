/*
 * Runs the common database tests on SQLite and adds what concerns its file: the separation of
 * collections, a damaged file, and the order of work on the writing thread. Opening the same
 * folder again stands for a new run of the game, since OpenLocal derives the path from the folder
 * alone.
 */
#include "platform/documents/sqlite_document_database.h"

#include "engine/core/files.h"
#include "platform/documents/document_database_contract.h"

namespace tandrel {
namespace {

using testing::SizeIs;

// Takes a client it does not need, to fit the factory type of the common tests.
std::unique_ptr<DocumentDatabase> OpenLocal(HttpClient& /*http*/, const std::string& dataFolder) {
  return std::make_unique<SqliteDocumentDatabase>(dataFolder + "/documents.db");
}

INSTANTIATE_TEST_SUITE_P(Sqlite, DocumentDatabaseContract, testing::Values(OpenLocal));

using SqliteDocumentDatabaseTest = ProviderTest;

TEST_F(SqliteDocumentDatabaseTest, KeepsDatabasesAndCollectionsApart) {
  const auto database = OpenLocal(http, folder.Path());
  // Each pair differs in the database or in the name, and all use one id, so leaving either part
  // out of the key would let one document overwrite another.
  const std::vector<Collection> places{{"a", "x"}, {"a", "y"}, {"b", "x"}};

  for (const Collection& place : places) {
    Await(database->Set(place, "same id", {{"place", place.database + place.name}}));
  }

  for (const Collection& place : places) {
    const std::vector<Document> found = Await(database->Find(place, {}));
    // Stops the test here if the list is empty, before found[0] is read.
    ASSERT_THAT(found, SizeIs(1));
    EXPECT_EQ(found[0].fields["place"], place.database + place.name);
  }
}

TEST_F(SqliteDocumentDatabaseTest, MovesADamagedFileAsideAndKeepsTheNewOneAcrossRuns) {
  const Collection notes{kDefaultDatabase, "notes"};
  const std::string rubbish(5000, 'x');
  WriteFile(folder / "documents.db", rubbish);

  // The temporary database is destroyed at the end of the statement, so the next one opens a
  // closed file.
  Await(OpenLocal(http, folder.Path())->Add(notes, {{"text", "kept"}}));

  EXPECT_THAT(Await(OpenLocal(http, folder.Path())->Find(notes, {})), SizeIs(1));
  EXPECT_EQ(ReadFile(folder / "documents.db.damaged"), rubbish);
  // One error for two openings: the second found a sound file.
  EXPECT_THAT(log.Lines(LogType::Error), SizeIs(1));
}

// The file is written on a thread of its own, so a request must not overtake the one before it, nor be
// dropped when the game closes.
TEST_F(SqliteDocumentDatabaseTest, DoesWhatWasAskedInOrderAndFinishesItBeforeClosing) {
  const Collection notes{kDefaultDatabase, "notes"};
  {
    const auto database = OpenLocal(http, folder.Path());
    // The futures are dropped on purpose; the Find below must still see both writes.
    database->Set(notes, "a", {{"text", "first"}});
    database->Update(notes, "a", {{"text", "second"}});
    EXPECT_EQ(Await(database->Find(notes, {})).at(0).fields["text"], "second");
    // Nobody waits for this one, so the destructor has to finish it.
    database->Set(notes, "b", {{"text", "unanswered"}});
  }

  EXPECT_THAT(Await(OpenLocal(http, folder.Path())->Find(notes, {})), SizeIs(2));
}

}  // namespace
}  // namespace tandrel
