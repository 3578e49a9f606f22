#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/options.h"

namespace tandrel {

// An executable that runs the game.
struct Program {
  // An option with a value, beside the game's own.
  struct Option {
    std::string name;
    std::string valueName;
    std::string description;
    // Tells whether the value is acceptable.
    std::function<bool(const std::string&)> read;
  };

  std::string name;
  std::string description;
  std::vector<Option> options;
  std::function<void(const Options&)> run;
};

// Reads the arguments, runs the program and returns the exit status. Logged errors go to stderr meanwhile,
// and whatever stops the program becomes one line there.
int RunProgram(const Program& program, int argumentCount, const char* const* arguments);

}  // namespace tandrel
