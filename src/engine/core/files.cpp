/*
 * Reads whole files and replaces them by way of a draft beside the target, which is renamed over
 * it once it is completely written.
 */
#include "engine/core/files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace tandrel {
namespace {

// Narrowing the permissions afterwards would leave a moment in which anyone could open the file.
void CreatePrivateFile(const std::filesystem::path& path) {
  // A draft left by an interrupted write would make O_EXCL fail.
  std::filesystem::remove(path);
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
  if (file < 0) throw std::runtime_error("cannot create " + path.string());
  close(file);
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  // An empty file sets the fail bit of `content`, which is not checked, so the result is an empty
  // string and not none.
  content << file.rdbuf();
  return std::move(content).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view content, FileAccess access) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  const std::filesystem::path draft = path.string() + ".tmp";
  if (access == FileAccess::OwnerOnly) CreatePrivateFile(draft);
  std::ofstream file(draft, std::ios::binary);
  file << content;
  // Closing flushes the buffer, so a full disk may not show until here; the check must follow it
  // and precede the rename.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::rename(draft, path);
}

}  // namespace tandrel
