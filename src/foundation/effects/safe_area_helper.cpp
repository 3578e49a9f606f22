/*
 * Sets its node's anchored y once, from the height that the safe area leaves over.
 */
#include "foundation/effects/safe_area_helper.h"

#include "engine/core/screen.h"
#include "engine/scene/node.h"

namespace tandrel {

void SafeAreaHelper::Start() {
  // A height of 2400 with a safe area of 2200 gives 100.
  const float inset = (Screen::Size().y - Screen::SafeArea().Height()) / 2;
  GetNode().SetAnchoredY(anchorPosition == AnchorPosition::Top ? offset - inset : offset + inset);
}

}  // namespace tandrel
