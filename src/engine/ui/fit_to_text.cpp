/*
 * Sets a node's width to that of its unwrapped text, up to `maxWidth`.
 */
#include <algorithm>

#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"

namespace tandrel {

void FitToText::Arrange() {
  const auto* text = GetNode().Get<Text>();
  if (text) GetNode().SetWidth(std::min(text->PreferredWidth(), maxWidth));
}

}  // namespace tandrel
