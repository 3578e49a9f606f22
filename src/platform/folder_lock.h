#pragma once

#include <string>

namespace tandrel {

// Keeps other instances of the game out of a folder, which it creates if need be. The system lifts the lock
// when the process ends, however it ends. Throws `std::runtime_error` when it cannot be had.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor;
};

}  // namespace tandrel
