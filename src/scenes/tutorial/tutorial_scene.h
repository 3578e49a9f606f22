#pragma once

namespace tandrel {

class Node;

// The scripted first level.
void BuildTutorialScene(Node& root);

}  // namespace tandrel
