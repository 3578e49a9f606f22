/*
 * Starts a program with a preloaded probe that writes one byte per presented frame into a pipe.
 * The constructor times the first byte, and later calls count the rest, read the process's clock
 * and memory, or send input to its window through xdotool.
 */
#include "windowed_program.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "measures.h"

namespace tandrel {

WindowedProgram::WindowedProgram(std::vector<std::string> command) {
  command[0] = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command[0]);
  // These pointers reach into the strings of command, which must stay unchanged until the spawn.
  // The list has to end in null.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  int ends[2];
  // Close-on-exec keeps both ends out of the child; the copy that dup2 puts on its standard output
  // stays open.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  frames = ends[0];
  posix_spawn_file_actions_t redirection;
  posix_spawn_file_actions_init(&redirection);
  posix_spawn_file_actions_adddup2(&redirection, ends[1], STDOUT_FILENO);

  setenv("LD_PRELOAD", TANDREL_PRESENT_PROBE, 1);
  const double start = Milliseconds(CLOCK_MONOTONIC);
  posix_spawn(&process, arguments[0], &redirection, nullptr, arguments.data(), environ);
  // Keeps the probe out of programs started later, such as xdotool.
  unsetenv("LD_PRELOAD");
  posix_spawn_file_actions_destroy(&redirection);
  // With this end still open, the read below would wait for ever on a program that ends without a
  // frame.
  close(ends[1]);

  char mark = 0;
  if (read(frames, &mark, 1) != 1) throw std::runtime_error(command[0] + " presented no frame");
  firstFrame = Milliseconds(CLOCK_MONOTONIC) - start;
  // From here on an empty pipe ends the loop in TakeFrameCount instead of blocking it.
  fcntl(frames, F_SETFL, O_NONBLOCK);
}

WindowedProgram::~WindowedProgram() {
  kill(process, SIGTERM);
  // Reaps the child, so that no zombie is left and the next program starts after this one has
  // gone.
  waitpid(process, nullptr, 0);
  close(frames);
}

double WindowedProgram::PeakMegabytes() const {
  return Megabytes(process, "VmHWM");
}

double WindowedProgram::CpuMilliseconds() const {
  clockid_t clock{};
  if (clock_getcpuclockid(process, &clock) != 0) throw std::runtime_error("the program has ended");
  return Milliseconds(clock);
}

int WindowedProgram::TakeFrameCount() {
  int count = 0;
  for (char mark = 0; read(frames, &mark, 1) == 1;) ++count;
  return count;
}

void WindowedProgram::Focus() const {
  ActOnWindow("windowfocus --sync");
}

void WindowedProgram::Click(Vec2i windowPoint) const {
  ActOnWindow(fmt::format("mousemove --window %1 {} {} click 1", windowPoint.x, windowPoint.y));
}

void WindowedProgram::ActOnWindow(const std::string& action) const {
  const std::string command =
      fmt::format("xdotool search --all --onlyvisible --pid {} --name . {}", process, action);
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

}  // namespace tandrel
