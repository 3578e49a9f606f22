#pragma once

namespace tandrel {

class Node;

// All that the loading scene shows, on a canvas of its own.
void AddLoadingView(Node& root);

}  // namespace tandrel
