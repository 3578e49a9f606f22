#pragma once

#include "engine/tween/tween.h"

namespace tandrel {

class CanvasGroup;

// Pops a toast or a badge up from its present place, scale and alpha, lets it drift away and destroys it.
Tween PopAndRise(CanvasGroup& group, Tween::Callback betweenSteps = {});

}  // namespace tandrel
