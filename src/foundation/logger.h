#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/singleton.h"

namespace tandrel {

struct LogMessage;

// Writes everything that is logged into one file a run, and keeps the files of the last few runs for support
// messages. When the folder can't be used, the run has no log file.
class Logger : public PersistentSingleton<Logger> {
 public:
  // Every file of the log folder, from its path to its content. This run's file is closed meanwhile, and what
  // is logged then waits for the next line after it reopens. None when there is no folder, and then the file
  // stays closed.
  std::optional<std::map<std::string, std::string>> GetLogs();

 private:
  void AdditionalSetup() override;
  void Start() override;

  Task<> FlushRegularly();
  void Write(const LogMessage& message);
  void WriteLine(std::string_view tag, std::string_view text);

  std::ofstream writer;
  std::filesystem::path sessionFilePath;
  // Tags and messages that came while the file was closed.
  std::vector<std::pair<std::string_view, std::string>> logsCache;
};

}  // namespace tandrel
