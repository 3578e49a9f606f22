#pragma once

#include "scenes/widgets.h"

namespace tandrel {

// A gloved hand with its fingertip at `position`.
inline Image& AddPointingHand(Node& parent, Vec2 position, float size) {
  constexpr Vec2 kFingertip{0.34f, 0.92f};
  return AddImage(parent, Centered(position, Vec2{size}).WithPivot(kFingertip), "hand");
}

}  // namespace tandrel
