/*
 * Moves the level panel's top row into its starting place; a top inset of 60 puts top at -290.
 */
#include "ui/home/game_panel_animation_manager.h"

#include "engine/core/screen.h"

namespace tandrel {

void GamePanelAnimationManager::Start() {
  for (Node* node : {&view.levelText, &view.settingsButton})
    node->SetAnchoredY(node->AnchoredPosition().y + 400);
  const float topInset = Screen::Size().y - Screen::SafeArea().max.y;
  view.top.SetAnchoredY(-(topInset + 230));
}

}  // namespace tandrel
