/*
 * Holds an exclusive `flock` on the folder itself while the object lives, so no lock file is
 * needed.
 */
#include "platform/folder_lock.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace tandrel {
namespace {

int OpenFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) {
    // Without `O_CLOEXEC` a program started by the game would inherit the descriptor and could
    // keep the lock after the game ends.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) return descriptor;
    error.assign(errno, std::generic_category());
  }
  throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder, error.message()));
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : descriptor(OpenFolder(folder)) {
  // Any other failure means a file system without locks, which is no reason not to play.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor doesn't run when the constructor throws.
    close(descriptor);
    throw std::runtime_error("the game is already running with the data folder " + folder);
  }
}

FolderLock::~FolderLock() {
  close(descriptor);
}

}  // namespace tandrel
