#include "platform/documents/sqlite_document_database.h"

#include "engine/core/files.h"
#include "platform/documents/document_database_contract.h"

namespace tandrel {
namespace {

using testing::SizeIs;

std::unique_ptr<DocumentDatabase> OpenLocal(HttpClient& /*http*/, const std::string& dataFolder) {
  return std::make_unique<SqliteDocumentDatabase>(dataFolder + "/documents.db");
}

INSTANTIATE_TEST_SUITE_P(Sqlite, DocumentDatabaseContract, testing::Values(OpenLocal));

using SqliteDocumentDatabaseTest = ProviderTest;

TEST_F(SqliteDocumentDatabaseTest, MovesADamagedFileAsideAndKeepsTheNewOneAcrossRuns) {
  const Collection notes{kDefaultDatabase, "notes"};
  const std::string rubbish(5000, 'x');
  WriteFile(folder / "documents.db", rubbish);

  Await(OpenLocal(http, folder.Path())->Add(notes, {{"text", "kept"}}));

  EXPECT_THAT(Await(OpenLocal(http, folder.Path())->Find(notes, {})), SizeIs(1));
  EXPECT_EQ(ReadFile(folder / "documents.db.damaged"), rubbish);
  EXPECT_THAT(log.Lines(LogType::Error), SizeIs(1));
}

}  // namespace
}  // namespace tandrel
