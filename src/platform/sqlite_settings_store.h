#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/settings_store.h"
#include "platform/sqlite.h"

namespace tandrel {

// The settings in an SQLite file. What is not committed when it is destroyed is lost, as after a kill.
class SqliteSettingsStore : public SettingsStore {
 public:
  // A damaged file is moved aside. One that is sound but cannot be read throws, because a game that started
  // afresh would later write over the player's progress.
  explicit SqliteSettingsStore(std::string file);

  const Value* Find(std::string_view key) const override;
  void Set(std::string_view key, Value value) override;
  void DeleteKey(std::string_view key) override;
  bool Commit() override;

 private:
  void Open();
  void Load();
  void WriteChanges();
  void ReplaceDamagedFile(const Sqlite::Error& error);

  std::string path;
  std::optional<Sqlite::Database> database;
  std::map<std::string, Value, std::less<>> values;
  std::set<std::string> changedKeys;
  // Waits for the next commit, because the game's log is not yet listening when the store is opened.
  std::optional<std::string> damageReport;
  bool isFailing = false;
};

}  // namespace tandrel
