#include "platform/desktop/open_link.h"

#include <cstring>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/task/waits.h"

namespace tandrel {
namespace {

// Given anything else, the desktop would open local files and start programs.
bool IsSafeLink(const std::string& url) {
  return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:") ||
         url.starts_with("market:");
}

// Gives 0 or an error number. A browser may outlive the game, so it inherits none of the game's open files.
int StartOpener(std::string url, pid_t& process) {
  std::string program = "xdg-open";
  char* const arguments[] = {program.data(), url.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  const int error = posix_spawnp(&process, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

}  // namespace

// SDL_OpenURL would do, but it reports success without hearing from the opener.
Task<> OpenLink(std::string url) {
  if (!IsSafeLink(url)) {
    Log::Error("\"{}\" is not a web, mail or store link, and was not opened.", url);
    co_return;
  }
  pid_t opener = 0;
  if (const int error = StartOpener(url, opener)) {
    Log::Error("Cannot open {}: {}", url, std::strerror(error));
    co_return;
  }
  int status = 0;
  while (waitpid(opener, &status, WNOHANG) == 0) co_await NextFrame();
  if (status != 0) Log::Error("Nothing on this system opens {}", url);
}

}  // namespace tandrel
