#pragma once

#include <optional>
#include <string>

namespace tandrel {

// Loads the word list, ahead of the first check.
void PrepareNicknameRules();

// What to tell the player about a nickname as it was typed; none when it is accepted.
std::optional<std::string> FindNicknameProblem(const std::string& name);

}  // namespace tandrel
