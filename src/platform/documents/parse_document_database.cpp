/*
 * Maps collections and documents to the REST paths of a Parse Server, and its JSON answers back to
 * documents. The public methods start a coroutine and hand it to `AnswerWith`; the coroutines
 * check their input before they send anything. Reads go through `client`, writes through
 * `session`. Replacing a document takes two steps: a read, then either a creation or a change.
 */
#include "platform/documents/parse_document_database.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "platform/answer.h"
#include "platform/documents/document_rules.h"
#include "platform/http/url.h"

namespace tandrel {
namespace {

// Parse has one database, and allows no hyphen in a class name.
std::string ClassPath(const Collection& collection) {
  // Database `my-game` and collection `high-scores` give the class `my_game_high_scores`. A hyphen
  // and an underscore therefore count as the same: `a-b` and `a_b` lead to one class.
  std::string name = collection.database + "_" + collection.name;
  std::ranges::replace(name, '-', '_');
  return "/classes/" + EscapeForUrl(name);
}

std::string ObjectPath(const Collection& collection, const std::string& id) {
  return ClassPath(collection) + "/" + EscapeForUrl(id);
}

std::string QueryString(const DocumentQuery& query) {
  Json where = Json::object();
  for (const auto& [field, value] : query.where) where[field] = value;
  // The conditions travel as one JSON object, escaped because of its quotes and braces. Without
  // conditions it is `{}`, which matches every document. Of two conditions on one field, the later
  // replaces the earlier.
  std::string text = fmt::format("?where={}&limit={}", EscapeForUrl(ToJsonText(where)), query.limit);
  const char* separator = "&order=";
  for (const auto& [field, isDescending] : query.orderBy) {
    // The exchange gives `&order=` the first time and a comma from then on: `score` descending,
    // then `name`, becomes `&order=-score,name`. The names need no escaping once `CheckQuery` has
    // passed them.
    text += fmt::format("{}{}{}", std::exchange(separator, ","), isDescending ? "-" : "", field);
  }
  return text;
}

// A status of 200 proves little: a proxy or a sign-in page may give it too.
std::string RequireText(const Json& answer, std::string_view key) {
  std::string text;
  if (!ReadField(answer, key, text)) throw ServiceError(fmt::format("the answer lacks \"{}\"", key));
  return text;
}

Document ToDocument(Json object) {
  std::string id = RequireText(object, "objectId");
  // The id has to be read before this, as `objectId` is erased too. If the other names stayed,
  // `Replace` would list them for deletion and `CheckFields` would refuse the change.
  for (const std::string_view field : kReservedFields) object.erase(field);
  return {std::move(id), std::move(object)};
}

}  // namespace

// `session` is built from `client`, so the class must declare `client` first.
ParseDocumentDatabase::ParseDocumentDatabase(HttpClient& http, ParseAddress address, std::string sessionFile)
    : client(http, std::move(address)), session(client, std::move(sessionFile)) {}

Future<std::vector<Document>> ParseDocumentDatabase::Find(Collection collection, DocumentQuery query) {
  return AnswerWith(*this, Search(std::move(collection), std::move(query)));
}

Future<std::string> ParseDocumentDatabase::Add(Collection collection, Json fields) {
  return AnswerWith(*this, Create(std::move(collection), std::move(fields)));
}

Future<> ParseDocumentDatabase::Set(Collection collection, std::string id, Json fields) {
  return AnswerWith(*this, Replace(std::move(collection), std::move(id), std::move(fields)));
}

Future<> ParseDocumentDatabase::Update(Collection collection, std::string id, Json fields) {
  return AnswerWith(*this, Change(std::move(collection), std::move(id), std::move(fields)));
}

// Parameters are taken by value here and in the other coroutines, which may still need them after
// the caller has gone on.
Task<std::vector<Document>> ParseDocumentDatabase::Search(Collection collection, DocumentQuery query) {
  CheckQuery(query);
  Json answer = co_await client.Call("GET", ClassPath(collection) + QueryString(query));
  Json& results = answer["results"];
  // A missing `results` reads as null, which is no array, so it ends here as well.
  if (!results.is_array() || std::ssize(results) > query.limit) {
    throw ServiceError("the answer is not the list that was asked for");
  }
  std::vector<Document> found;
  for (Json& object : results) found.push_back(ToDocument(std::move(object)));
  co_return found;
}

Task<std::string> ParseDocumentDatabase::Create(Collection collection, Json fields, std::string id) {
  CheckFields(fields);
  // Added after the check, which refuses `objectId` as a field. With an empty id the server
  // chooses one.
  if (!id.empty()) fields["objectId"] = id;
  co_return RequireText(co_await session.Call("POST", ClassPath(collection), std::move(fields)), "objectId");
}

Task<> ParseDocumentDatabase::Replace(Collection collection, std::string id, Json fields) {
  CheckFields(fields);
  std::optional<Document> old;
  try {
    old = ToDocument(co_await client.Call("GET", ObjectPath(collection, id)));
  } catch (const ParseError& error) {
    // Only a missing document leads on to a creation; any other failure goes to the caller. The
    // creation waits until after the handler, because `co_await` is not allowed inside one.
    if (error.code != ParseError::kObjectNotFound) throw;
  }
  if (!old) {
    co_await Create(collection, std::move(fields), id);
    co_return;
  }
  // `emplace` leaves a key that is already there alone, so new values win. Replacing `{a: 1, b:
  // 2}` by `{b: 3}` sends `b: 3` and a deletion of `a`, which a plain PUT would have kept.
  for (const auto& field : old->fields.items()) fields.emplace(field.key(), Json{{"__op", "Delete"}});
  co_await Change(collection, id, std::move(fields));
}

Task<> ParseDocumentDatabase::Change(Collection collection, std::string id, Json fields) {
  CheckFields(fields);
  // Parse answers a PUT with `updatedAt`, so its presence is the sign that the change was made.
  // The text itself is dropped.
  RequireText(co_await session.Call("PUT", ObjectPath(collection, id), std::move(fields)), "updatedAt");
}

}  // namespace tandrel
