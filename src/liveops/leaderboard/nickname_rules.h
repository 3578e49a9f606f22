#pragma once

#include <optional>
#include <string>

namespace tandrel {

// Loads and compiles what the checks need, ahead of the first.
void PrepareNicknameRules();

// What to tell the player about a nickname as it was typed; none when it is accepted.
std::optional<std::string> FindNicknameProblem(const std::string& name);

}  // namespace tandrel
