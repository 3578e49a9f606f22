#pragma once

#include <optional>
#include <string>

namespace tandrel {

// What to tell the player about a nickname as it was typed; none when it is accepted.
std::optional<std::string> FindNicknameProblem(const std::string& name);

}  // namespace tandrel
