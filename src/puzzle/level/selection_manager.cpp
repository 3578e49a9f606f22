/*
 * Passes on, once a frame during play, either a release or the tile under a held finger.
 */
#include "puzzle/level/selection_manager.h"

#include "engine/core/input.h"
#include "foundation/reference_holder.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/boosters/hint_controller.h"
#include "puzzle/level/game_manager.h"

namespace tandrel {

void SelectionManager::Update() {
  GameManager& game = *ReferenceHolder::GameManager;
  if (game.State() != GameState::Play) return;

  if (Input::WasPointerReleased()) {
    game.OnFingerUp();
  } else if (Input::IsPointerHeld()) {
    // A finger that rests on a tile selects it again each frame, so `OnTileSelected` must bear
    // repeats.
    TileController* tile = TileController::SelectableAt(Input::PointerPosition());
    if (!tile) return;
    game.OnTileSelected(*tile);
    HintController::Instance()->MergeHint(1s);
  }
}

}  // namespace tandrel
