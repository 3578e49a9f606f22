/*
 * Finds resource files by name, first among those a background thread has read, then on disk.
 * `Read` checks the name, asks the engine's `ReadAhead` and falls back to `ReadFile`, so a caller
 * need not know whether the reading has ended.
 */
#include "engine/core/resources.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/engine.h"

namespace tandrel::Resources {
namespace {

// An empty piece covers the empty name, a doubled slash and a leading one; the last matters
// because joining an absolute path would replace the root.
bool StaysInside(std::string_view name) {
  return name.find('\0') == std::string_view::npos &&
         std::ranges::none_of(Split(name, '/'), [](auto& piece) { return piece.empty() || piece == ".."; });
}

// By name in the resources: "Art/coin.svg".
std::map<std::string, std::string, std::less<>> ReadFolders(const std::filesystem::path& root,
                                                            const std::vector<std::string>& folders) {
  std::map<std::string, std::string, std::less<>> read;
  for (const std::string& folder : folders) {
    const std::string prefix = folder.empty() ? "" : folder + "/";
    std::error_code error;
    // A folder that cannot be opened yields the end iterator, so it is skipped and the others are
    // still read.
    for (const auto& entry : std::filesystem::directory_iterator(root / folder, error)) {
      if (std::optional<std::string> content = ReadFile(entry.path()))
        read.emplace(prefix + entry.path().filename().string(), std::move(*content));
    }
  }
  return read;
}

}  // namespace

std::optional<std::string> Read(std::string_view fileName) {
  if (!StaysInside(fileName)) return std::nullopt;
  if (const std::string* kept = Engine::Current().FilesReadAhead().Find(fileName)) return *kept;
  return ReadFile(std::filesystem::path(Engine::Current().ResourceFolder()) / fileName);
}

std::optional<std::string> LoadText(std::string_view name) {
  return Read(std::string(name) + ".json");
}

ReadAhead::ReadAhead(const std::string& resourceFolder, std::vector<std::string> folders) {
  files =
      std::async(std::launch::async, ReadFolders, std::filesystem::path(resourceFolder), std::move(folders));
}

const std::string* ReadAhead::Find(std::string_view fileName) const {
  // A wait of zero only asks for the state, so the caller does not block. The pointer returned
  // below lives as long as the shared map.
  if (files.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
  const auto found = files.get().find(fileName);
  return found != files.get().end() ? &found->second : nullptr;
}

}  // namespace tandrel::Resources
