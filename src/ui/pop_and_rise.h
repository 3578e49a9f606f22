#pragma once

#include "engine/tween/tween.h"

namespace tandrel {

class CanvasGroup;

// Pops a toast or a badge up from its present place, scale and alpha, lets it drift away and destroys it.
// One that would come too near a side of the screen is moved in first.
Tween PopAndRise(CanvasGroup& group, Tween::Callback betweenSteps = {});

}  // namespace tandrel
