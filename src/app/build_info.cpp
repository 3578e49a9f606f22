/*
 * Gives the version set by the build and finds the resources from the place of the running
 * executable.
 */
#include "app/build_info.h"

#include <filesystem>
#include <stdexcept>

namespace tandrel {

const char* AppVersion() {
  return TANDREL_VERSION;
}

std::string FindResourceFolder() {
  // Independent of the working directory: /opt/bin/tandrel looks in /opt/bin/share/tandrel, then
  // in /opt/share/tandrel.
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::filesystem::path inBuildTree = programs / "share/tandrel";
  const std::filesystem::path installed = programs.parent_path() / "share/tandrel";
  for (const auto& folder : {inBuildTree, installed}) {
    if (std::filesystem::is_directory(folder)) return folder;
  }
  throw std::runtime_error("the game's resources are missing from " + installed.string());
}

}  // namespace tandrel
