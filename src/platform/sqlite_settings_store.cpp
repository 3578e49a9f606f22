/*
 * Keeps the settings in a map in memory and writes only the changed keys to SQLite. Set and
 * DeleteKey alter the map and note the key; Commit then writes the noted keys in one transaction
 * and forgets them only once that has succeeded. A damaged file is moved aside and its successor
 * is filled from the map.
 */
#include "platform/sqlite_settings_store.h"

#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/saturating.h"

namespace tandrel {
namespace {

std::optional<SettingsStore::Value> ReadValue(const Sqlite::Statement& row, int column) {
  switch (row.Type(column)) {
    case Sqlite::ColumnType::Integer:
      return ClampToInt(row.Integer(column));
    case Sqlite::ColumnType::Real:
      return ClampToFloat(row.Real(column));
    case Sqlite::ColumnType::Text:
      return row.Text(column);
    default:
      return std::nullopt;
  }
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::string file) : path(std::move(file)) {
  // The first commit creates the file.
  if (!std::filesystem::exists(path)) return;
  try {
    Open();
    Load();
  } catch (const Sqlite::Error& error) {
    // A table of the wrong shape counts as damage here, whereas WriteChanges replaces the file for
    // real damage only.
    if (!error.IsDamage() && !error.IsMismatch()) {
      throw std::runtime_error(fmt::format("cannot read the saved game {}: {}", path, error.what()));
    }
    // Loading may have failed halfway, and the rows read so far must not pass for the whole.
    values.clear();
    ReplaceDamagedFile(error);
  }
}

const SettingsStore::Value* SqliteSettingsStore::Find(std::string_view key) const {
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : &entry->second;
}

void SqliteSettingsStore::Set(std::string_view key, Value value) {
  // An equal value marks nothing, so it causes no write. An int 1 and a float 1 differ, as the
  // variant compares the type too.
  if (const Value* present = Find(key); present && *present == value) return;
  changedKeys.emplace(key);
  values[std::string(key)] = std::move(value);
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
  // The key is gone from the map but noted as changed, which is how WriteChanges knows to delete
  // its row.
  if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

bool SqliteSettingsStore::Commit() {
  if (const auto report = std::exchange(damageReport, std::nullopt)) Log::Error("{}", *report);
  if (changedKeys.empty()) return true;
  try {
    WriteChanges();
  } catch (const std::exception& error) {
    // Only the first of several failures in a row is logged. The changed keys stay noted, so the
    // next commit tries them again.
    if (!std::exchange(isFailing, true)) {
      Log::Error("Cannot save the game to {} ({}). It will be tried again.", path, error.what());
    }
    return false;
  }
  changedKeys.clear();
  if (std::exchange(isFailing, false)) Log::Info("The game is being saved again.");
  return true;
}

void SqliteSettingsStore::Open() {
  // Held in a local until the table exists, so that a failure leaves the member empty and the next
  // write opens the file again.
  Sqlite::Database opened(path);
  // The value column has no type, so that each value keeps its own.
  opened.Run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  database = std::move(opened);
}

void SqliteSettingsStore::Load() {
  for (auto rows = database->Prepare("SELECT key, value FROM settings"); rows.Step();) {
    if (auto value = ReadValue(rows, 1)) values[rows.Text(0)] = std::move(*value);
  }
}

void SqliteSettingsStore::WriteChanges() {
  const auto write = [this](const std::string& key) {
    if (const Value* value = Find(key)) {
      std::visit([&](const auto& held) { database->Run("REPLACE INTO settings VALUES (?, ?)", key, held); },
                 *value);
    } else {
      database->Run("DELETE FROM settings WHERE key = ?", key);
    }
  };
  const auto writeAll = [&] {
    if (!database) Open();
    database->Transaction([&] {
      for (const std::string& key : changedKeys) write(key);
    });
  };

  try {
    writeAll();
  } catch (const Sqlite::Error& error) {
    if (!error.IsDamage()) throw;
    ReplaceDamagedFile(error);
    // By now each key in the map is noted as changed, so this fills the new file completely. A
    // second failure goes to Commit.
    writeAll();
  }
}

// Whatever is in memory goes into the new file.
void SqliteSettingsStore::ReplaceDamagedFile(const Sqlite::Error& error) {
  // The connection must be closed before its files are renamed.
  database.reset();
  for (const auto& [key, value] : values) changedKeys.insert(key);
  damageReport = fmt::format("The saved game was damaged ({}) and has been moved to {}.", error.what(),
                             Sqlite::MoveAside(path));
}

}  // namespace tandrel
