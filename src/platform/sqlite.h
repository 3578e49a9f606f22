#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A thin layer over SQLite. Every failure throws `Sqlite::Error`.
namespace tandrel::Sqlite {

class Error : public std::runtime_error {
 public:
  Error(int code, const std::string& message) : std::runtime_error(message), code(code) {}

  // The file is corrupt or is no database at all, so trying again is of no use.
  bool IsDamage() const;
  // The statement does not fit the file's tables.
  bool IsMismatch() const;

 private:
  int code;
};

enum class ColumnType { Integer, Real, Text, Other };

//   auto rows = database.Prepare("SELECT body FROM notes WHERE id = ?", id);
//   while (rows.Step()) Show(rows.Text(0));
class Statement {
 public:
  // Moves to the next row and tells whether there is one.
  bool Step();

  // Columns count from 0.
  ColumnType Type(int column) const;
  std::int64_t Integer(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;

  // Parameters count from 1.
  void Bind(int parameter, int value) { Bind(parameter, std::int64_t{value}); }
  void Bind(int parameter, std::int64_t value);
  void Bind(int parameter, double value);
  void Bind(int parameter, std::string_view value);

 private:
  friend class Database;

  explicit Statement(sqlite3_stmt* handle);
  void Check(int code) const;

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle;
};

// A database file with a write-ahead log: a killed process keeps exactly the transactions it committed, and a
// commit does not wait for the disk.
class Database {
 public:
  // Creates the file if it is missing.
  explicit Database(const std::string& path);

  // One statement, with a value for each "?".
  template <typename... Values>
  Statement Prepare(std::string_view sql, const Values&... values) {
    Statement statement = Compile(sql);
    [[maybe_unused]] int parameter = 0;
    (statement.Bind(++parameter, values), ...);
    return statement;
  }

  template <typename... Values>
  void Run(std::string_view sql, const Values&... values) {
    Statement statement = Prepare(sql, values...);
    while (statement.Step()) {
    }
  }

  // Keeps all of the action's writes or, if anything throws, none.
  template <typename Action>
  void Transaction(Action&& action) {
    Run("BEGIN IMMEDIATE");
    try {
      action();
      Run("COMMIT");
    } catch (...) {
      RollBack();
      throw;
    }
  }

 private:
  Statement Compile(std::string_view sql);
  void RollBack() noexcept;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle;
};

// Renames a closed database, with its log, to a name that is not yet taken, and returns that name.
std::string MoveAside(const std::string& path);

}  // namespace tandrel::Sqlite
