#pragma once

namespace tandrel {

class Node;

void BuildLoadingScene(Node& root);

}  // namespace tandrel
