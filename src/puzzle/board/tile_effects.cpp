#include "puzzle/board/tile_effects.h"

#include "engine/tween/tweens.h"
#include "foundation/sound_manager.h"
#include "puzzle/board/tile_controller.h"
#include "ui/pop_and_rise.h"

namespace tandrel {
namespace {

constexpr Seconds kSlideTime = 0.18s;
// When a completed stack starts to shrink.
constexpr Seconds kCompletionBurstDelay = 0.3s;

Tween ShowOver(CanvasGroup& toast, const TileController& tile, Tween::Callback betweenSteps = {}) {
  toast.GetNode().SetWorldPosition(tile.ScreenPosition() + Vec2{0, 10});
  toast.GetNode().SetScale(0);
  return PopAndRise(toast, std::move(betweenSteps));
}

}  // namespace

void TileEffects::PlayMerge(const std::vector<TileController*>& chain) {
  const TileController& stack = *chain.back();
  Node& board = *stack.GetNode().Parent();
  const Vec2 target = stack.GetNode().LocalPosition();
  const Color color = stack.GetOutlineColor();

  for (const TileController* tile : chain) {
    if (tile == &stack) continue;
    Graphic& card = view.mergingCard(board);
    Node& node = card.GetNode();
    card.SetColor(color);
    node.SetLocalPosition(tile->GetNode().LocalPosition());
    MakeSequence(node)
        .Then(MoveLocal(node, target, kSlideTime, Ease::InSine))
        .With(Scale(node, 0.7f, kSlideTime))
        .OnComplete([&node] { node.Destroy(); });
  }

  ParticleEffect& burst = (stack.IsCompleted() ? view.completionBurst : view.mergeBurst)(board);
  burst.GetNode().SetLocalPosition(target);
  burst.settings.colors.push_back(color);
  burst.onLastParticleFinished.Subscribe(burst, [&burst] { burst.GetNode().Destroy(); });
  DelayedCall(burst, stack.IsCompleted() ? kCompletionBurstDelay : kSlideTime, [&burst] { burst.Play(); });
}

Tween TileEffects::PlayHeartLoss(const TileController& tile) {
  return ShowOver(view.heartLoseFloatingText(GetNode()), tile);
}

void TileEffects::PlayFloatingTimeAnimation(const TileController& tile, bool isFail) {
  ShowOver((isFail ? view.timeLoseFloatingText : view.timeWinFloatingText)(GetNode()), tile);
}

void TileEffects::OnStarEarned(const TileController& tile, int stars) {
  CanvasGroup& toast = view.starEarnedFloating(GetNode());
  toast.GetNode().GetAll<Text>().front()->SetText("+" + std::to_string(stars));
  ShowOver(toast, tile, [] { PlaySound(SoundType::StarReveal); });
}

}  // namespace tandrel
