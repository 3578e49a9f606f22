#pragma once

namespace tandrel {

class Graphic;
class Node;

enum class BounceStart {
  // The button grows out of nothing, and its label fades in from clear.
  fromNothing,
  // The button swells from the size it has, and its label fades from the alpha it has.
  fromItself,
};

// Activates a button and brings it in with a small bounce. Its label, if given, fades in late.
void BounceIn(Node& button, Graphic* label = nullptr, BounceStart start = BounceStart::fromNothing);

}  // namespace tandrel
