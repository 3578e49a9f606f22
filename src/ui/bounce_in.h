#pragma once

namespace tandrel {

class Graphic;
class Node;

enum class BounceStart {
  // The button grows out of nothing.
  fromNothing,
  // The button swells from the size it has.
  fromItself,
};

// Activates a button and brings it in with a small bounce. Its label, if given, fades in late from the alpha
// it has.
void BounceIn(Node& button, Graphic* label = nullptr, BounceStart start = BounceStart::fromNothing);

}  // namespace tandrel
