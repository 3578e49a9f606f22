#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/documents/document_database.h"
#include "platform/sqlite.h"

namespace tandrel {

// All databases in one file, which is made at first use. Each shape of query gets an index the first time it
// is asked. A damaged file is moved aside and an empty one takes its place.
class SqliteDocumentDatabase : public DocumentDatabase {
 public:
  explicit SqliteDocumentDatabase(std::string path);

  Future<std::vector<Document>> Find(Collection collection, DocumentQuery query) override;
  Future<std::string> Add(Collection collection, nlohmann::json fields) override;
  Future<> Set(Collection collection, std::string id, nlohmann::json fields) override;
  Future<> Update(Collection collection, std::string id, nlohmann::json fields) override;

 private:
  template <typename Work>
  auto WithFile(Work work);
  Sqlite::Database& File();

  std::string path;
  std::optional<Sqlite::Database> openFile;
  // Those made, or found, since the file was opened.
  std::set<std::string> indexes;
};

}  // namespace tandrel
