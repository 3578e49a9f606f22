/*
 * Keeps documents as JSON text in one SQLite table and serves requests from a queue on a worker
 * thread. A public method packs its arguments into a lambda, `Later` queues it along with a shared
 * `Outcome`, and `Work` runs it on the open file. `Collect` then waits for the `Outcome` and turns
 * it into a value or a `ServiceError`. One mutex guards the queue and each `Outcome` has its own;
 * the file and the set of indexes need none, as only the worker uses them.
 */
#include "platform/documents/sqlite_document_database.h"

#include <memory>
#include <set>
#include <type_traits>
#include <variant>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "platform/answer.h"
#include "platform/documents/document_rules.h"

namespace tandrel {
namespace {

// `Write` relies on the primary key to notice that a document exists. The table also keeps
// SQLite's hidden `rowid`, by which searches order equals.
constexpr std::string_view kCreateTable =
    "CREATE TABLE IF NOT EXISTS documents (db TEXT NOT NULL, collection TEXT NOT NULL, id TEXT NOT NULL, "
    "body TEXT NOT NULL, PRIMARY KEY (db, collection, id))";

// SQLite uses an index on an expression only for the very same expression, so a field's name can't be bound.
std::string ValueOf(const std::string& checkedField) {
  // The name goes into the SQL as it stands, so it must have passed `CheckQuery`: `score` gives
  // `json_extract(body, '$.score')`.
  return fmt::format("json_extract(body, '$.{}')", checkedField);
}

// Makes the query's index if it is not among those made already. Among equals, the older document comes
// first.
Sqlite::Statement PrepareSearch(Sqlite::Database& file, std::set<std::string>& indexes,
                                const DocumentQuery& query) {
  CheckQuery(query);
  // The index is named after the query's shape, not its values. A filter on `level` with `score`
  // descending gives `documents =level -score`, whatever level is asked for. Field names can't
  // hold spaces or signs, so different shapes get different names.
  std::string index = "documents";
  std::string columns;
  std::string conditions;
  std::string order;
  for (const DocumentQuery::Filter& filter : query.where) {
    index += " =" + filter.field;
    columns += ", " + ValueOf(filter.field);
    // The value is bound as JSON text and unpacked just like the stored one, so that both sides
    // compare alike: `"red"` loses its quotes and `true` becomes 1.
    conditions += " AND " + ValueOf(filter.field) + " = json_extract(?, '$')";
  }
  for (const auto& [field, isDescending] : query.orderBy) {
    const std::string term = ValueOf(field) + (isDescending ? " DESC" : "");
    index += (isDescending ? " -" : " +") + field;
    columns += ", " + term;
    // The trailing comma leads on to `rowid` in the statement below, which stands alone when no
    // order is given.
    order += term + ", ";
  }
  // True only for a shape not yet seen since the file was opened. `IF NOT EXISTS` covers an index
  // that an earlier run left in the file.
  if (indexes.insert(index).second) {
    file.Run(fmt::format(R"(CREATE INDEX IF NOT EXISTS "{} index" ON documents (db, collection{}))", index,
                         columns));
  }
  // `INDEXED BY` makes SQLite fail rather than choose another plan, so the index's columns must
  // keep matching the expressions used here, in the same order: filters first, then sort terms.
  return file.Prepare(fmt::format(R"(SELECT id, body FROM documents INDEXED BY "{} index" )"
                                  "WHERE db = ? AND collection = ?{} ORDER BY {}rowid LIMIT ?",
                                  index, conditions, order));
}

std::vector<Document> Search(Sqlite::Database& file, std::set<std::string>& indexes,
                             const Collection& collection, const DocumentQuery& query) {
  Sqlite::Statement rows = PrepareSearch(file, indexes, query);
  // SQLite counts parameters from 1, and the order must follow the question marks: database,
  // collection, one for each filter, limit. With two filters the limit is the fifth.
  int parameter = 0;
  rows.Bind(++parameter, collection.database);
  rows.Bind(++parameter, collection.name);
  for (const DocumentQuery::Filter& filter : query.where) rows.Bind(++parameter, ToJsonText(filter.equals));
  rows.Bind(++parameter, query.limit);

  std::vector<Document> found;
  while (rows.Step()) found.push_back({rows.Text(0), Json::parse(rows.Text(1))});
  return found;
}

Json Read(Sqlite::Database& file, const Collection& collection, const std::string& id) {
  Sqlite::Statement row =
      file.Prepare("SELECT body FROM documents WHERE db = ? AND collection = ? AND id = ?",
                   collection.database, collection.name, id);
  // This is how `Update` comes to reject an unknown id.
  if (!row.Step()) throw ServiceError("no document " + id);
  return Json::parse(row.Text(0));
}

void Write(Sqlite::Database& file, const Collection& collection, const std::string& id, const Json& fields) {
  CheckFields(fields);
  // The upsert keeps the row and its `rowid`, so a replaced document keeps its place among equals.
  // `INSERT OR REPLACE` would give it a new one.
  file.Run("INSERT INTO documents VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET body = excluded.body",
           collection.database, collection.name, id, ToJsonText(fields));
}

// Not from the game's random source, which gives the same numbers in every run with one seed.
std::string NewId(Sqlite::Database& file) {
  // Ten random bytes make an id of twenty hexadecimal digits.
  Sqlite::Statement row = file.Prepare("SELECT hex(randomblob(10))");
  row.Step();
  return row.Text(0);
}

}  // namespace

// What the database's thread reports back to the game's.
template <typename T>
struct SqliteDocumentDatabase::Outcome {
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  void Finish() {
    {
      const std::scoped_lock lock(mutex);
      // Set under the lock, so that a waiter can't miss it between its test and its sleep. The
      // same lock makes the results written before visible to the thread that sees the flag.
      isDone = true;
    }
    done.notify_all();
  }
  bool IsDone(bool waits) {
    std::unique_lock lock(mutex);
    // Without `waits` this only looks and returns at once.
    if (waits) done.wait(lock, [&] { return isDone; });
    return isDone;
  }

  // Set on the database's thread before `Finish`, and read on the game's after it.
  std::optional<Value> value;
  // Read only when `value` is empty.
  std::string failure;
  // A line for the log, which only the game's thread writes.
  std::string damage;

 private:
  std::mutex mutex;
  std::condition_variable done;
  bool isDone = false;
};

SqliteDocumentDatabase::SqliteDocumentDatabase(std::string path, bool awaitsWork)
    : path(std::move(path)),
      awaitsWork(awaitsWork),
      thread([this](const std::stop_token& stop) { Work(stop); }) {}

SqliteDocumentDatabase::~SqliteDocumentDatabase() {
  // The stop wakes a sleeping worker but drops no work, so the join below lasts as long as the
  // jobs still queued.
  thread.request_stop();
  workCame.notify_all();
  thread.join();
}

void SqliteDocumentDatabase::Work(const std::stop_token& stop) {
  while (true) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex);
      // Comes back with an empty queue only when a stop was requested.
      workCame.wait(lock, stop, [&] { return !queue.empty(); });
      // What was asked for before the end is still done.
      if (queue.empty()) return;
      job = std::move(queue.front());
      queue.pop_front();
    }
    // Runs without the lock, so that new requests can be queued meanwhile.
    job();
  }
}

Sqlite::Database& SqliteDocumentDatabase::File() {
  if (!openFile) {
    // Opened in a local first: if the table can't be made, `openFile` stays empty and the next job
    // tries again.
    Sqlite::Database file(path);
    file.Run(kCreateTable);
    openFile = std::move(file);
    // A file that took the place of a damaged one has no indexes, and a search that trusted the
    // old set would name a missing one.
    indexes.clear();
  }
  return *openFile;
}

// `work` may be called twice, so it must not move out of what it captured.
template <typename Work>
auto SqliteDocumentDatabase::WithFile(Work& work, std::string& damage) {
  try {
    return work(File());
  } catch (const Sqlite::Error& error) {
    if (!error.IsDamage()) throw;
    // Closes the file before it is moved. The next `File()` then opens a new one at the same path.
    openFile.reset();
    // Stored before the second try, so that the loss is logged even if that try fails too.
    damage = fmt::format("The documents are damaged ({}) and were moved to {}", error.what(),
                         Sqlite::MoveAside(path));
    return work(File());
  }
}

template <typename Work, typename T>
Future<T> SqliteDocumentDatabase::Later(Work work) {
  // Shared, because the job and `Collect` each need it and either may be the last to let go.
  // `std::function` also needs a job that can be copied.
  auto outcome = std::make_shared<Outcome<T>>();
  auto job = [this, work = std::move(work), outcome]() mutable {
    try {
      if constexpr (std::is_void_v<T>) {
        WithFile(work, outcome->damage);
        // An empty `monostate` marks success where there is nothing to return.
        outcome->value.emplace();
      } else {
        outcome->value.emplace(WithFile(work, outcome->damage));
      }
    } catch (const std::exception& error) {
      // Nothing derived from `std::exception` may leave the job, as it would end the worker thread
      // and with it the process.
      outcome->failure = error.what();
    }
    outcome->Finish();
  };
  {
    const std::scoped_lock lock(mutex);
    queue.emplace_back(std::move(job));
  }
  workCame.notify_one();
  return AnswerWith(*this, Collect(std::move(outcome)));
}

template <typename T>
Task<T> SqliteDocumentDatabase::Collect(std::shared_ptr<Outcome<T>> outcome) {
  // With `awaitsWork` the first look blocks until the job is done; otherwise the question is asked
  // again until it is.
  co_await WaitUntil([&] { return outcome->IsDone(awaitsWork); });
  if (!outcome->damage.empty()) Log::Error("{}", outcome->damage);
  if (!outcome->value) throw ServiceError(outcome->failure);
  if constexpr (!std::is_void_v<T>) co_return std::move(*outcome->value);
}

Future<std::vector<Document>> SqliteDocumentDatabase::Find(Collection collection, DocumentQuery query) {
  return Later([this, collection = std::move(collection), query = std::move(query)](Sqlite::Database& file) {
    return Search(file, indexes, collection, query);
  });
}

Future<std::string> SqliteDocumentDatabase::Add(Collection collection, Json fields) {
  return Later([collection = std::move(collection), fields = std::move(fields)](Sqlite::Database& file) {
    std::string id = NewId(file);
    Write(file, collection, id, fields);
    return id;
  });
}

Future<> SqliteDocumentDatabase::Set(Collection collection, std::string id, Json fields) {
  return Later([collection = std::move(collection), id = std::move(id),
                fields = std::move(fields)](Sqlite::Database& file) { Write(file, collection, id, fields); });
}

Future<> SqliteDocumentDatabase::Update(Collection collection, std::string id, Json fields) {
  return Later([collection = std::move(collection), id = std::move(id),
                fields = std::move(fields)](Sqlite::Database& file) {
    // Reading and writing form one job, so no other request in this queue can change the document
    // in between.
    Json merged = Read(file, collection, id);
    // Replaces whole values at the top level: `{a: 1, b: {x: 1}}` updated with `{b: {y: 2}}` gives
    // `{a: 1, b: {y: 2}}`.
    merged.update(fields);
    Write(file, collection, id, merged);
  });
}

}  // namespace tandrel
