#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "engine/core/ref.h"
#include "platform/documents/document_database.h"
#include "platform/sqlite.h"

namespace tandrel {

// All databases in one file, which is made at first use. Each shape of query gets an index the first time it
// is asked. A damaged file is moved aside and an empty one takes its place.
//
// The file is read and written on a thread of its own, in the order of the requests, so that a search or the
// first opening never holds up a frame. Work that was asked for is finished before the database closes.
class SqliteDocumentDatabase : public DocumentDatabase, public Trackable {
 public:
  // With `awaitsWork`, each answer is waited for at the first frame that may see it, so that a run repeats
  // exactly. Without, it comes at the first frame after the work is done.
  explicit SqliteDocumentDatabase(std::string path, bool awaitsWork = true);
  SqliteDocumentDatabase(const SqliteDocumentDatabase&) = delete;
  SqliteDocumentDatabase& operator=(const SqliteDocumentDatabase&) = delete;
  ~SqliteDocumentDatabase() override;

  Future<std::vector<Document>> Find(Collection collection, DocumentQuery query) override;
  Future<std::string> Add(Collection collection, nlohmann::json fields) override;
  Future<> Set(Collection collection, std::string id, nlohmann::json fields) override;
  Future<> Update(Collection collection, std::string id, nlohmann::json fields) override;

 private:
  template <typename T>
  struct Outcome;

  // These run on the database's thread. A damaged file is moved aside, which `damage` tells, and the work is
  // tried once more on a new one.
  Sqlite::Database& File();
  template <typename Work>
  auto WithFile(Work& work, std::string& damage);
  // `work` runs on the database's thread and is given the open file.
  template <typename Work, typename T = std::invoke_result_t<Work, Sqlite::Database&>>
  Future<T> Later(Work work);
  template <typename T>
  Task<T> Collect(std::shared_ptr<Outcome<T>> outcome);
  void Work(const std::stop_token& stop);

  // Only the database's thread touches these.
  std::string path;
  std::optional<Sqlite::Database> openFile;
  // Those made, or found, since the file was opened.
  std::set<std::string> indexes;

  bool awaitsWork;
  std::mutex mutex;
  std::condition_variable_any workCame;
  std::deque<std::function<void()>> queue;
  // Last, so that it ends before what it uses.
  std::jthread thread;
};

}  // namespace tandrel
