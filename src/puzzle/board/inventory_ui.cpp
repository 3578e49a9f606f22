/*
 * Passes a click on the word-bank button to the board, then stops the hint sequence for it, and
 * shows the word count that it is handed.
 */
#include "puzzle/board/inventory_ui.h"

#include "foundation/reference_holder.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/boosters/hint_controller.h"
#include "ui/level/game_play_screen.h"

namespace tandrel {

InventoryUI::InventoryUI(View view) : view(view) {
  ReferenceHolder::InventoryUI = *this;
}

void InventoryUI::OnClickInventoryButton() {
  ReferenceHolder::GridManager->OnClickInventoryButton();
  HintController::Instance()->StopInventoryHintSequence();
}

void InventoryUI::SetInventoryCount(int count) {
  // Toggles the button's node, not this component's own, which the level screen moves.
  view.button.GetNode().SetActive(count != 0);
  view.inventoryCountText.SetText(std::to_string(count));
}

void InventoryUI::NoSpaceAvailable() {
  GamePlayScreen::ShowNotice(GetNode(), "No Space\nAvailable!");
}

}  // namespace tandrel
