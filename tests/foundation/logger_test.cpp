/*
 * Starts the logger on a temporary data folder and checks which old files survive, how this run's
 * file is named and when lines reach it. Tests about old files fill the folder before they add the
 * manager, since the clearing is done when it starts. GetLogs is their view of the folder, and it
 * also brings waiting lines to the disk.
 */
#include "foundation/logger.h"

#include "engine/core/files.h"
#include "scenes/common_managers.h"
#include "support/platform_test.h"

namespace tandrel {
namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

// The name is the start time, the same 2027-03-05 12:00:00 that the expected lines carry.
constexpr const char* kThisRun = "20270305120000.log";

class LoggerTest : public PlatformTest {
 protected:
  // The higher the number, the older the file.
  void AddOldFiles(const std::vector<std::size_t>& sizes) {
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      const fs::path path = folder / fmt::format("{}.log", i);
      WriteFile(path, std::string(sizes[i], 'x'));
      // File times count back from the real clock by one hour for each index, so 0.log is the
      // newest.
      fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(i));
    }
  }

  std::vector<std::string> FilesAfterStart() {
    const auto logs = AddManager<Logger>(Root()).GetLogs();
    std::vector<std::string> names;
    for (const auto& [path, content] : logs.value()) names.push_back(fs::path(path).filename());
    return names;
  }

  const fs::path folder = dataFolder / "Logs";
};

TEST_F(LoggerTest, KeepsTheNineNewestLogsAndWhatIsNoLog) {
  // Twelve old logs and this run's own come down to ten, so 9.log to 11.log go. The text file is
  // not counted and stays.
  AddOldFiles(std::vector<std::size_t>(12, 10));
  WriteFile(folder / "notes.txt", "mine");
  EXPECT_THAT(FilesAfterStart(), UnorderedElementsAre("0.log", "1.log", "2.log", "3.log", "4.log", "5.log",
                                                      "6.log", "7.log", "8.log", "notes.txt", kThisRun));
}

TEST_F(LoggerTest, DropsTheOldestUntilTheRestAreUnderFiveMegabytes) {
  // Without the oldest file the sum is 5,000,000, which is not yet under the limit, so 2.log goes
  // too and 4,999,999 bytes are left.
  AddOldFiles({3'000'000, 1'999'999, 1, 1});
  EXPECT_THAT(FilesAfterStart(), UnorderedElementsAre("0.log", "1.log", kThisRun));
}

TEST_F(LoggerTest, ARunInTheSameSecondGetsAFileOfItsOwn) {
  WriteFile(folder / kThisRun, "earlier");
  EXPECT_THAT(FilesAfterStart(), UnorderedElementsAre(kThisRun, "20270305120000_2.log"));
}

TEST_F(LoggerTest, LinesReachTheDiskWithinTwoSecondsAndAnExceptionAtOnce) {
  auto& logger = AddManager<Logger>(Root());
  Log::Warning("careful");
  Log::Exception(std::runtime_error("boom"), "a test");
  // The exception writes out all that is waiting, so the earlier warning is there too and comes
  // first.
  EXPECT_EQ(ReadFile(folder / kThisRun),
            "[2027:03:05-12:00:00]:[Wrn] careful\n"
            "[2027:03:05-12:00:00]:[Exc] std::runtime_error: boom\n"
            "[2027:03:05-12:00:00]:[TRACE] in a test\n");
  RunFrames();
  Log::Info("asked for");
  // GetLogs writes waiting lines before it reads, so no time has to pass here.
  EXPECT_THAT(logger.GetLogs()->at(folder / kThisRun), testing::EndsWith("[Log] asked for\n"));
  Log::Error("later");
  RunFor(2s);
  EXPECT_THAT(*ReadFile(folder / kThisRun), testing::EndsWith("[Err] later\n"));
}

// A folder that went away closes this run's file until the logs are asked for again with a folder there; what
// came meanwhile is written before the next line.
TEST_F(LoggerTest, LinesLoggedWhileTheFileIsClosedComeWithTheNextOne) {
  auto& logger = AddManager<Logger>(Root());
  fs::remove_all(folder);
  EXPECT_EQ(logger.GetLogs(), std::nullopt);
  Log::Info("while closed");
  // Logging alone must not bring the folder back.
  EXPECT_FALSE(fs::exists(folder));

  fs::create_directories(folder);
  // The folder is back but has no file in it until the next line is logged.
  EXPECT_THAT(logger.GetLogs().value(), testing::IsEmpty());
  Log::Info("after");
  EXPECT_EQ(logger.GetLogs()->at(folder / kThisRun),
            "[2027:03:05-12:00:00]:[Log] while closed\n"
            "[2027:03:05-12:00:00]:[Log] after\n");
}

TEST_F(LoggerTest, TheGameGoesOnWithoutAFolder) {
  // With a plain file of that name in the way, the folder cannot be made.
  WriteFile(folder, "a file in the folder's place");
  auto& logger = AddManager<Logger>(Root());
  RunFor(3s);
  EXPECT_EQ(logger.GetLogs(), std::nullopt);
  EXPECT_THAT(log.Lines(LogType::Exception), testing::IsEmpty());
}

}  // namespace
}  // namespace tandrel
