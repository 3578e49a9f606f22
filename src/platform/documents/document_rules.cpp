/*
 * Turns away documents and queries with a `ServiceError`. Field names to be written, filtered by
 * or sorted by all pass one test, so a name that can't be stored can't be searched for either.
 */
#include "platform/documents/document_rules.h"

#include <algorithm>

namespace tandrel {
namespace {

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsNameCharacter(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

void CheckFieldName(const std::string& name) {
  // The test for empty comes first because `name[0]` is read next. `a_1` passes; `_a`, `1a` and
  // `a-b` do not.
  const bool isWellFormed = !name.empty() && IsLetter(name[0]) && std::ranges::all_of(name, IsNameCharacter);
  if (!isWellFormed || std::ranges::count(kReservedFields, name) > 0) {
    throw ServiceError("not a field name: " + name);
  }
}

}  // namespace

void CheckFields(const nlohmann::json& fields) {
  if (!fields.is_object()) throw ServiceError("a document must be an object");
  // Only the top level is checked. The keys of nested objects may be anything.
  for (const auto& field : fields.items()) CheckFieldName(field.key());
}

void CheckQuery(const DocumentQuery& query) {
  for (const auto& [field, value] : query.where) {
    CheckFieldName(field);
    if (value.is_structured() || value.is_null()) throw ServiceError("not a plain value for " + field);
  }
  for (const DocumentQuery::Order& order : query.orderBy) CheckFieldName(order.field);
  // Zero passes.
  if (query.limit < 0) throw ServiceError("a limit must not be negative");
}

}  // namespace tandrel
