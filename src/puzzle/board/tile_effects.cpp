/*
 * Shows a short-lived toast over a board tile for a lost heart, for lost or won time, or for stars
 * earned. Each public method asks its prefab for a toast, giving its own node, and passes it to
 * one helper that places it and plays it.
 */
#include "puzzle/board/tile_effects.h"

#include "engine/tween/tweens.h"
#include "foundation/sound_manager.h"
#include "puzzle/board/tile_controller.h"
#include "ui/pop_and_rise.h"

namespace tandrel {
namespace {

Tween ShowOver(CanvasGroup& toast, const TileController& tile, Tween::Callback betweenSteps = {}) {
  // Place and scale are set before the tween starts, so the toast grows from nothing at the tile,
  // whatever state it came in.
  toast.GetNode().SetWorldPosition(tile.ScreenPosition() + Vec2{0, 10});
  toast.GetNode().SetScale(0);
  return PopAndRise(toast, std::move(betweenSteps));
}

}  // namespace

Tween TileEffects::PlayHeartLoss(const TileController& tile) {
  return ShowOver(view.heartLoseFloatingText(GetNode()), tile);
}

void TileEffects::PlayFloatingTimeAnimation(const TileController& tile, bool isFail) {
  ShowOver((isFail ? view.timeLoseFloatingText : view.timeWinFloatingText)(GetNode()), tile);
}

void TileEffects::OnStarEarned(const TileController& tile, int stars) {
  CanvasGroup& toast = view.starEarnedFloating(GetNode());
  // front() needs the prefab to hold a text. 3 stars read "+3".
  toast.GetNode().GetAll<Text>().front()->SetText("+" + std::to_string(stars));
  ShowOver(toast, tile, [] { PlaySound(SoundType::StarReveal); });
}

}  // namespace tandrel
