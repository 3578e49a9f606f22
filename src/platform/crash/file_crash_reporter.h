#pragma once

#include "platform/crash/crash_reporter.h"
#include "platform/json_files.h"

namespace tandrel {

// Keeps the latest value of each key in "crash.json".
class FileCrashReporter : public CrashReporter {
 public:
  explicit FileCrashReporter(const std::filesystem::path& folder) : file(folder / "crash.json") {}

  void SetUserId(const std::string& id) override { file.Set("user_id", id); }
  void SetCustomKey(const std::string& key, const std::string& value) override { file.Set(key, value); }

 private:
  JsonObjectFile file;
};

}  // namespace tandrel
