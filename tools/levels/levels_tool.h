#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tandrel {

// Runs one command of tandrel-levels on an engine of its own, and returns the exit status.
int RunLevelsTool(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors);

}  // namespace tandrel
