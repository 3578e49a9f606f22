#pragma once

namespace tandrel {

class Graphic;
class Node;

// Activates a button and grows it out of nothing with a small bounce. Its label, if given, fades in late.
void BounceIn(Node& button, Graphic* label = nullptr);

}  // namespace tandrel
