/*
 * Answers questions about a target from what lies above it in the tree.
 */
#include "engine/ui/touch_target.h"

#include "engine/ui/canvas.h"

namespace tandrel {

bool TouchTarget::IsInteractable() const {
  // The walk starts at the target's own node, so a group there counts too; a disabled group is
  // passed over.
  for (const Node* above = &GetNode(); above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

bool TouchTarget::IsOnSystemCanvas() const {
  const auto* canvas = GetNode().GetAbove<Canvas>();
  return canvas && canvas->kind == CanvasKind::System;
}

}  // namespace tandrel
