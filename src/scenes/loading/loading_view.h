#pragma once

namespace tandrel {

class LogoEntry;
class Node;

// All that the loading scene shows, on a canvas of its own.
LogoEntry& AddLoadingView(Node& root);

}  // namespace tandrel
