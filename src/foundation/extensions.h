#pragma once

#include "engine/tween/tween.h"

// Both first complete the node's running tweens, so that quick repeats don't make it grow.
namespace tandrel::Extensions {

// Swells by a tenth and shrinks back.
Tween DoPunch(Node& node);
// The same with a springy return, in half the time.
Tween DoPunchScale(Node& node);

}  // namespace tandrel::Extensions
