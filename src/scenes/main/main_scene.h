#pragma once

namespace tandrel {

class Node;

// Home, the levels and their results.
void BuildMainScene(Node& root);

}  // namespace tandrel
