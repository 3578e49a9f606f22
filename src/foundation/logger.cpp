/*
 * Prunes the old log files at set-up, opens a new one and only then subscribes to the log.
 * Messages go to the open file, or into a cache while `GetLogs` has it closed. A routine flushes
 * the file every two seconds, and an exception flushes it at once.
 */
#include "foundation/logger.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/platform.h"

namespace tandrel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLogFolderName = "Logs";
constexpr std::string_view kExtension = ".log";
constexpr std::string_view kFilenameDateFormat = "yyyyMMddHHmmss";
constexpr std::string_view kLogDateFormat = "yyyy:MM:dd-HH:mm:ss";
// Pruning comes before this run's file is made, so the folder can hold ten files afterwards.
constexpr std::size_t kMaxFileCount = 9;
constexpr std::uintmax_t kMaxFolderSize = 5'000'000;
constexpr Seconds kFlushInterval = 2s;
// In the order of `LogType`.
constexpr std::array<std::string_view, 5> kTags{"Log", "Wrn", "Ass", "Err", "Exc"};

fs::path LogFolder() {
  return fs::path(Platform::Current().dataFolder) / kLogFolderName;
}

// Keeps the newest files, as many as stay within both limits.
void Prune(const fs::path& folder) {
  std::vector<std::pair<fs::file_time_type, fs::path>> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == kExtension) {
      files.emplace_back(entry.last_write_time(), entry.path());
    }
  }
  // Newest first, since pairs compare by their time before their path.
  std::ranges::sort(files, std::greater());

  std::size_t count = 0;
  std::uintmax_t size = 0;
  for (const auto& [time, path] : files) {
    size += fs::file_size(path);
    // The sum also counts removed files, so once a limit is reached every older file goes too:
    // sizes of 3, 3 and 1 million add up to 3, 6 and 7, and only the first file stays.
    if (++count > kMaxFileCount || size >= kMaxFolderSize) fs::remove(path);
  }
}

fs::path FreeFileName(const fs::path& folder) {
  const std::string time = DateTime::UtcNow().ToString(kFilenameDateFormat);
  fs::path path = folder / fmt::format("{}{}", time, kExtension);
  // Runs that start within the same second get _2, _3 and so on.
  for (int copy = 2; fs::exists(path); ++copy) path = folder / fmt::format("{}_{}{}", time, copy, kExtension);
  return path;
}

}  // namespace

std::optional<std::map<std::string, std::string>> Logger::GetLogs() {
  // Closing writes out what is still buffered, so the files are complete when read. It also makes
  // `Write` turn to the cache.
  writer.close();
  const fs::path folder = LogFolder();
  std::error_code error;
  if (!fs::is_directory(folder, error)) return std::nullopt;

  // Should the folder fail midway, what was read goes along, and this run's file is reopened all the same.
  std::map<std::string, std::string> logs;
  for (fs::directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
    // A file that can't be read is left out of the result.
    if (auto content = ReadFile(file->path())) logs.emplace(file->path().string(), std::move(*content));
  }
  // Append mode keeps what this run has already written; a plain open would empty the file.
  writer.open(sessionFilePath, std::ios::app);
  return logs;
}

void Logger::AdditionalSetup() {
  try {
    const fs::path folder = LogFolder();
    fs::create_directories(folder);
    Prune(folder);
    sessionFilePath = FreeFileName(folder);
    writer.open(sessionFilePath, std::ios::app);
  } catch (const fs::filesystem_error&) {
    // The run goes on without a log file.
    writer.close();
  }
  // Without a file `Write` would only fill the cache for the whole run, so it isn't subscribed.
  if (writer.is_open()) Log::Hook().Subscribe(*this, &Logger::Write);
}

void Logger::Start() {
  StartRoutine(FlushRegularly());
}

Task<> Logger::FlushRegularly() {
  while (true) {
    // A full disk must not silence the rest of the run.
    writer.clear();
    writer.flush();
    co_await Delay(kFlushInterval);
  }
}

void Logger::Write(const LogMessage& message) {
  // `at` throws for a type beyond the five tags, so a new `LogType` needs a tag here as well.
  const std::string_view tag = kTags.at(static_cast<std::size_t>(message.type));
  if (!writer.is_open()) {
    logsCache.emplace_back(tag, message.text);
    return;
  }
  // Cached messages go first to keep the order. They carry the time at which they are written
  // here, not the time at which they came in.
  for (const auto& [cachedTag, text] : std::exchange(logsCache, {})) WriteLine(cachedTag, text);
  WriteLine(tag, message.text);
  if (message.type != LogType::Exception) return;
  WriteLine("TRACE", message.trace);
  // The run may not last until the next regular flush.
  writer.flush();
}

void Logger::WriteLine(std::string_view tag, std::string_view text) {
  writer << '[' << DateTime::UtcNow().ToString(kLogDateFormat) << "]:[" << tag << "] " << text << '\n';
}

}  // namespace tandrel
