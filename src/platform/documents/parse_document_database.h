#pragma once

#include <string>

#include "platform/documents/document_database.h"
#include "platform/parse/parse_session.h"

namespace tandrel {

// Documents on a Parse Server, one class a collection. Reading needs no sign-in; writing does. Who may do
// what is the server's decision alone.
class ParseDocumentDatabase : public DocumentDatabase, public Trackable {
 public:
  ParseDocumentDatabase(HttpClient& http, ParseAddress address, std::string sessionFile);

  Future<std::vector<Document>> Find(Collection collection, DocumentQuery query) override;
  Future<std::string> Add(Collection collection, nlohmann::json fields) override;
  Future<> Set(Collection collection, std::string id, nlohmann::json fields) override;
  Future<> Update(Collection collection, std::string id, nlohmann::json fields) override;

 private:
  Task<std::vector<Document>> Search(Collection collection, DocumentQuery query);
  Task<std::string> Create(Collection collection, nlohmann::json fields, std::string id = {});
  Task<> Replace(Collection collection, std::string id, nlohmann::json fields);
  Task<> Change(Collection collection, std::string id, nlohmann::json fields);

  ParseClient client;
  ParseSession session;
};

}  // namespace tandrel
