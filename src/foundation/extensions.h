#pragma once

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace tandrel::Extensions {

// Both first complete the node's running tweens, so that quick repeats don't make it grow.
// Swells by a tenth and shrinks back.
Tween DoPunch(Node& node);
// The same with a springy return, in half the time.
Tween DoPunchScale(Node& node);

// In place, every order as likely as any other, from the game's shared chance.
template <typename List>
void ShuffleList(List& list) {
  Random::Shared().Shuffle(list);
}

}  // namespace tandrel::Extensions
