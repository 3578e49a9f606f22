#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/task/future.h"

namespace tandrel {

inline constexpr const char* kDefaultDatabase = "default";

struct Collection {
  std::string database;
  std::string name;
};

struct Document {
  std::string id;
  // Always an object, but what it holds may come from another player.
  nlohmann::json fields;
};

struct DocumentQuery {
  struct Filter {
    std::string field;
    // A text, a number or a boolean.
    nlohmann::json equals;
  };
  struct Order {
    std::string field;
    bool isDescending = false;
  };

  std::vector<Filter> where = {};
  std::vector<Order> orderBy = {};
  int limit = 100;
};

// Collections of JSON objects in named databases. A field's name is a letter followed by letters, digits and
// underscores. Every failure, a bad name included, is a rejected answer.
class DocumentDatabase {
 public:
  virtual ~DocumentDatabase() = default;

  virtual Future<std::vector<Document>> Find(Collection collection, DocumentQuery query) = 0;
  // Gives the id that the database chose.
  virtual Future<std::string> Add(Collection collection, nlohmann::json fields) = 0;
  // Creates the document, or replaces all that it holds.
  virtual Future<> Set(Collection collection, std::string id, nlohmann::json fields) = 0;
  // Overwrites the given fields and keeps the others. The document must exist.
  virtual Future<> Update(Collection collection, std::string id, nlohmann::json fields) = 0;
};

}  // namespace tandrel
