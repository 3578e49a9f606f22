/*
 * Writes a booster button's texts and switches its corner badge. The active badge node is the
 * button's only state: IsLocked and IsFree read it back.
 */
#include "puzzle/boosters/booster_button_ui.h"

namespace tandrel {

void BoosterButtonUI::SetBoosterText(int count, std::string emptyText) {
  if (IsLocked()) return;
  view.boosterCountText.SetText(std::to_string(count));
  view.boosterEmptyText.SetText(std::move(emptyText));
  ShowBadge(count > 0 ? &view.boosterCountBg : &view.boosterEmptyIcon);
}

// Null matches no badge, so it hides them all.
void BoosterButtonUI::ShowBadge(const Node* shown) {
  for (Node* badge :
       {&view.boosterLockedIcon, &view.boosterFreeIcon, &view.boosterCountBg, &view.boosterEmptyIcon}) {
    badge->SetActive(badge == shown);
  }
}

}  // namespace tandrel
