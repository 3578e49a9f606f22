/*
 * Wraps SQLite's C calls so that handles free themselves and failing result codes become
 * exceptions. A Database compiles SQL into a Statement, whose parameters are bound before the
 * first step and whose columns are read from the row that the last step reached.
 */
#include "platform/sqlite.h"

#include <filesystem>

#include <fmt/core.h>
#include <sqlite3.h>

namespace tandrel::Sqlite {
namespace {

// The message belongs to the connection's latest failed call, so this must run before anything
// else uses the connection.
void ThrowOnFailure(int code, sqlite3* database) {
  if (code != SQLITE_OK) throw Error(code, sqlite3_errmsg(database));
}

}  // namespace

bool Error::IsDamage() const {
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// SQLite gives this general code for a missing table or column, but also for faulty SQL.
bool Error::IsMismatch() const {
  return code == SQLITE_ERROR;
}

Statement::Statement(sqlite3_stmt* handle) : handle(handle, sqlite3_finalize) {}

void Statement::Check(int code) const {
  ThrowOnFailure(code, sqlite3_db_handle(handle.get()));
}

bool Statement::Step() {
  const int code = sqlite3_step(handle.get());
  if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
  return code == SQLITE_ROW;
}

// Ask before reading the value, because a converting read leaves the type undefined. NULL and
// blobs come out as Other.
ColumnType Statement::Type(int column) const {
  switch (sqlite3_column_type(handle.get(), column)) {
    case SQLITE_INTEGER:
      return ColumnType::Integer;
    case SQLITE_FLOAT:
      return ColumnType::Real;
    case SQLITE_TEXT:
      return ColumnType::Text;
    default:
      return ColumnType::Other;
  }
}

std::int64_t Statement::Integer(int column) const {
  return sqlite3_column_int64(handle.get(), column);
}

double Statement::Real(int column) const {
  return sqlite3_column_double(handle.get(), column);
}

std::string Statement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(handle.get(), column);
  // The length is asked for after the text, since fetching the text may convert the value and
  // change its size.
  return {text, text + sqlite3_column_bytes(handle.get(), column)};
}

void Statement::Bind(int parameter, std::int64_t value) {
  Check(sqlite3_bind_int64(handle.get(), parameter, value));
}

void Statement::Bind(int parameter, double value) {
  Check(sqlite3_bind_double(handle.get(), parameter, value));
}

void Statement::Bind(int parameter, std::string_view value) {
  // A null pointer would bind NULL.
  const char* text = value.empty() ? "" : value.data();
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's view need not live until
  // the step.
  Check(sqlite3_bind_text64(handle.get(), parameter, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

Database::Database(const std::string& path) : handle(nullptr, sqlite3_close_v2) {
  sqlite3* opened = nullptr;
  const int code = sqlite3_open(path.c_str(), &opened);
  // Owned before the check, because a failed open usually still yields a connection, which holds
  // the message and must be closed.
  handle.reset(opened);
  ThrowOnFailure(code, opened);
  // SQLite opens files lazily, so damage may first show in these statements.
  Run("PRAGMA synchronous = NORMAL");
  Run("PRAGMA journal_mode = WAL");
}

Statement Database::Compile(std::string_view sql) {
  sqlite3_stmt* compiled = nullptr;
  ThrowOnFailure(
      sqlite3_prepare_v2(handle.get(), sql.data(), static_cast<int>(sql.size()), &compiled, nullptr),
      handle.get());
  return Statement(compiled);
}

void Database::RollBack() noexcept {
  // It fails, harmlessly, where SQLite has rolled back by itself.
  sqlite3_exec(handle.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

std::string MoveAside(const std::string& path) {
  std::string aside = path + ".damaged";
  // For "a.db" the names tried are "a.db.damaged", "a.db.damaged2", "a.db.damaged3" and so on.
  for (int number = 2; std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.damaged{}", path, number);
  }
  // The log goes first: left behind by a kill, it would be applied to the next database of that name.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (std::filesystem::exists(path + suffix)) std::filesystem::rename(path + suffix, aside + suffix);
  }
  return aside;
}

}  // namespace tandrel::Sqlite
