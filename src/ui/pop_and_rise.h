#pragma once

#include "engine/tween/tween.h"

namespace tandrel {

class CanvasGroup;

// Pops a toast or a badge up from its present place, scale and alpha, lets it drift away and destroys it.
// One that the screen's edge would cut off at its largest is first moved in just far enough to stay whole.
Tween PopAndRise(CanvasGroup& group, Tween::Callback betweenSteps = {});

}  // namespace tandrel
