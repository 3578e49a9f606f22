#pragma once

#include <memory>
#include <string>

#include "platform/documents/document_database.h"
#include "support/provider_test.h"

namespace tandrel {

using DatabaseFactory = std::unique_ptr<DocumentDatabase> (*)(HttpClient& http,
                                                              const std::string& dataFolder);

// What every provider must do. A server is not emptied between tests, so each test has its own country.
class DocumentDatabaseContract : public ProviderTest, public testing::WithParamInterface<DatabaseFactory> {
 protected:
  // The documents of this test's country.
  std::vector<Document> FindOwn(std::vector<DocumentQuery::Order> order = {}, int limit = 100);
  nlohmann::json Player(const std::string& name, int level = 1, int trophies = 0, std::int64_t timestamp = 0);

  const Collection players{"tandrel", "users-dev"};
  const std::string country = folder.Path().filename();
  std::unique_ptr<DocumentDatabase> database = GetParam()(http, folder.Path());

 private:
  int playerCount = 0;
};

}  // namespace tandrel
