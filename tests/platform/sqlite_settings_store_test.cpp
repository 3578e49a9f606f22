/*
 * Checks a settings store against real database files in a temporary folder. Values are set,
 * committed and read back through a fresh store, so that the file and not the memory of the first
 * store is tested. Other cases write to the same file through a raw database connection, hold its
 * lock, kill a writing process or replace the file's content.
 */
#include "platform/sqlite_settings_store.h"

#include <csignal>
#include <cstdint>
#include <limits>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace tandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SqliteSettingsStoreTest : public testing::Test {
 protected:
  // The store is closed on return, so callers may then reopen, overwrite or lock the file.
  void SaveCoins(int coins) {
    SqliteSettingsStore store(path);
    store.SetInt("coins", coins);
    ASSERT_TRUE(store.Commit());
  }

  TempFolder folder;
  // Built from folder, which therefore has to be declared before it.
  std::string path = folder / "settings.db";
  LogRecorder log;
};

TEST_F(SqliteSettingsStoreTest, KeepsWhatWasCommittedWithItsKind) {
  // The length is spelled out because the text holds a zero byte, at which a plain literal would
  // end: 25 characters, the zero and one byte that is not valid UTF-8.
  const std::string awkward("'); DROP TABLE settings; \0\xff", 27);
  {
    SqliteSettingsStore store(path);
    store.SetInt("int", -7);
    store.SetFloat("float", 3);
    store.SetString("digits", "12");
    store.SetString("empty", "");
    store.SetString(awkward, awkward);
    store.SetInt("deleted", 1);
    ASSERT_TRUE(store.Commit());
    store.DeleteKey("deleted");
    ASSERT_TRUE(store.Commit());
    // The store goes out of scope without a commit, so this key must be missing below.
    store.SetInt("uncommitted", 1);
  }
  const SqliteSettingsStore store(path);
  EXPECT_EQ(store.GetInt("int"), -7);
  EXPECT_EQ(store.GetFloat("float"), 3);
  EXPECT_EQ(store.GetString("digits"), "12");
  EXPECT_EQ(store.GetString("empty", "absent"), "");
  EXPECT_EQ(store.GetString(awkward), awkward);
  EXPECT_FALSE(store.HasKey("deleted"));
  EXPECT_FALSE(store.HasKey("uncommitted"));
}

TEST_F(SqliteSettingsStoreTest, ANumberWiderThanItsKindReadsAtTheNearestLimit) {
  using IntLimits = std::numeric_limits<int>;
  using FloatLimits = std::numeric_limits<float>;
  SaveCoins(5);
  {
    Sqlite::Database database(path);
    // 2147483648 is one above the largest int. 4294967301 is 2^32 + 5, which would read as a
    // plausible 5 if the upper bits were merely cut off.
    for (const auto& [key, value] : {std::pair<std::string, std::int64_t>{"PlayerCoin", 2147483648},
                                     {"PlayerLevel", 4294967301},
                                     {"lowest", std::numeric_limits<std::int64_t>::min()},
                                     {"widest", std::numeric_limits<std::int64_t>::max()}}) {
      database.Run("REPLACE INTO settings VALUES (?, ?)", key, value);
    }
    // The largest float is about 3.4e38, so both values fit a double but not a float.
    for (const auto& [key, value] : {std::pair<std::string, double>{"huge", 1e39}, {"tiny", -1e300}}) {
      database.Run("REPLACE INTO settings VALUES (?, ?)", key, value);
    }
  }
  const SqliteSettingsStore store(path);
  EXPECT_EQ(store.GetInt("coins"), 5);
  EXPECT_EQ(store.GetInt("PlayerCoin"), IntLimits::max());
  EXPECT_EQ(store.GetInt("PlayerLevel"), IntLimits::max());
  EXPECT_EQ(store.GetInt("lowest"), IntLimits::min());
  EXPECT_EQ(store.GetInt("widest"), IntLimits::max());
  EXPECT_EQ(store.GetFloat("huge"), FloatLimits::max());
  EXPECT_EQ(store.GetFloat("tiny"), FloatLimits::lowest());
}

TEST_F(SqliteSettingsStoreTest, WritesNothingWhenNothingChanged) {
  SaveCoins(5);
  SqliteSettingsStore store(path);
  Sqlite::Database other(path);
  // While another connection holds the write lock, any write would fail.
  other.Transaction([&] {
    store.SetInt("coins", 5);
    store.DeleteKey("absent");
    EXPECT_TRUE(store.Commit());
  });
}

TEST_F(SqliteSettingsStoreTest, AKillDuringWritesLeavesAWholeFrame) {
  constexpr int kKeys = 40;
  const auto key = [](int index) { return "key" + std::to_string(index); };
  const auto text = [](int frame) { return std::to_string(frame) + std::string(500, '.'); };

  for (int round = 1; round <= 20; ++round) {
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      SqliteSettingsStore store(path);
      // Goes on from the frame that the previous round left in the file, so numbers rise over all
      // twenty rounds.
      for (int frame = store.GetInt("frame") + 1;; ++frame) {
        store.SetInt("frame", frame);
        for (int i = 0; i < kKeys; ++i) store.SetString(key(i), text(frame));
        // The number is sent after its commit, so the parent learns of finished frames only. _exit
        // ends the child without running the test program's own exit handlers.
        if (!store.Commit() || write(progress[1], &frame, sizeof frame) < 0) _exit(1);
      }
    }
    // With its own copy of the write end closed, the parent's read returns 0 if the child dies,
    // where it would otherwise block for good.
    close(progress[1]);
    int confirmed = 0;
    for (int i = 0; i < round; ++i) ASSERT_GT(read(progress[0], &confirmed, sizeof confirmed), 0);
    // Lets each round's kill land at another point of a commit.
    for (int i = 0; i < round * 150; ++i) kill(writer, 0);
    kill(writer, SIGKILL);
    // Waits until the writer is gone, and its file locks with it, before the file is opened again.
    waitpid(writer, nullptr, 0);
    close(progress[0]);

    const SqliteSettingsStore store(path);
    const int frame = store.GetInt("frame");
    // The kill may fall between a commit and its report, so the file can be ahead of the last
    // confirmed number but not behind it.
    ASSERT_GE(frame, confirmed);
    // All forty texts must carry the number stored under "frame"; one from a neighbouring frame
    // would mean that a commit was torn.
    for (int i = 0; i < kKeys; ++i) ASSERT_EQ(store.GetString(key(i)), text(frame));
  }
}

TEST_F(SqliteSettingsStoreTest, EachDamagedFileIsKeptAsideAndTheGameStartsAfresh) {
  SaveCoins(5);
  const std::string sound = *ReadFile(path);
  const std::string half = sound.substr(0, sound.size() / 2);
  // The cases run in order on one path, so the suffix counts up: earlier copies must stay and not
  // be overwritten.
  const std::pair<std::string, const char*> cases[] = {{std::string(5000, 'x'), ".damaged"},
                                                       {half, ".damaged2"},
                                                       {half + std::string(half.size(), 'x'), ".damaged3"}};

  for (const auto& [content, suffix] : cases) {
    WriteFile(path, content);
    EXPECT_FALSE(SqliteSettingsStore(path).HasKey("coins"));
    EXPECT_EQ(ReadFile(path + suffix), content);
  }

  WriteFile(path, half);
  SaveCoins(6);
  EXPECT_EQ(SqliteSettingsStore(path).GetInt("coins"), 6);
  // Four files were damaged, yet exactly one error line is expected, and it names the fourth copy.
  EXPECT_THAT(log.Lines(LogType::Error), ElementsAre(HasSubstr("settings.db.damaged4")));
}

TEST_F(SqliteSettingsStoreTest, AFailedWriteIsReportedOnceAndMadeGoodLater) {
  SaveCoins(5);
  SqliteSettingsStore store(path);
  // The transaction of a second connection keeps the write lock, so both commits inside it fail,
  // and the two failures must share one error line.
  Sqlite::Database(path).Transaction([&] {
    store.SetInt("coins", 6);
    EXPECT_FALSE(store.Commit());
    store.SetInt("level", 2);
    EXPECT_FALSE(store.Commit());
  });
  EXPECT_THAT(log.Lines(LogType::Error), ElementsAre(HasSubstr("Cannot save")));

  // Nothing is set again here: the store has to have kept both unsaved changes, coins and level,
  // for this commit.
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(SqliteSettingsStore(path).GetInt("coins"), 6);
  EXPECT_EQ(SqliteSettingsStore(path).GetInt("level"), 2);
}

TEST_F(SqliteSettingsStoreTest, ASoundFileThatCannotBeReadIsLeftAlone) {
  SaveCoins(5);
  {
    Sqlite::Database other(path);
    // In this mode SQLite keeps its locks after a transaction ends, until the connection closes.
    // The inner block closes it before the file is read again.
    other.Run("PRAGMA locking_mode = EXCLUSIVE");
    other.Transaction([&] { EXPECT_THROW(SqliteSettingsStore{path}, std::runtime_error); });
  }
  EXPECT_EQ(SqliteSettingsStore(path).GetInt("coins"), 5);
  EXPECT_THAT(log.Lines(LogType::Error), IsEmpty());
}

}  // namespace
}  // namespace tandrel
