#pragma once

#include <string>

namespace tandrel {

class Node;

// Home, the levels and their results.
void BuildMainScene(Node& root, const std::string& supportRecipient);

}  // namespace tandrel
