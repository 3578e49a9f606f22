#include "puzzle/board/tile_effects.h"

#include "engine/tween/tweens.h"
#include "foundation/sound_manager.h"
#include "puzzle/board/tile_controller.h"

namespace tandrel {
namespace {

constexpr Seconds kSlideTime = 0.18s;
// When a completed stack starts to shrink.
constexpr Seconds kCompletionBurstDelay = 0.3s;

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
  return PopAndRise(view.heartLoseFloatingText(GetNode()), tile);
}

void TileEffects::PlayFloatingTimeAnimation(const TileController& tile, bool isFail) {
  PopAndRise((isFail ? view.timeLoseFloatingText : view.timeWinFloatingText)(GetNode()), tile);
}

void TileEffects::OnStarEarned(const TileController& tile, int stars) {
  CanvasGroup& toast = view.starEarnedFloating(GetNode());
  toast.GetNode().GetAll<Text>().front()->SetText("+" + std::to_string(stars));
  PopAndRise(toast, tile, [] { SoundManager::Instance()->PlaySound(SoundType::StarReveal); });
}

Tween TileEffects::PopAndRise(CanvasGroup& toast, const TileController& tile, Tween::Callback betweenSteps) {
  Node& node = toast.GetNode();
  node.SetWorldPosition(tile.ScreenPosition() + Vec2{0, 10});
  const float startY = node.AnchoredPosition().y;
  return Sequence()
      .Then(Scale(node, 1.05f, 0.25s, Ease::InSine).From(0))
      .With(MoveY(node, startY + 60, 0.3s, Ease::InSine))
      .With(Scale(node, 1, 0.1s, Ease::OutSine).Delayed(0.25s))
      .Call(std::move(betweenSteps))
      .Then(MoveY(node, startY + 130, 0.7s, Ease::InSine))
      .With(Fade(toast, 0, 0.5s).Delayed(0.2s))
      .Call([&node] { node.Destroy(); });
}

}  // namespace tandrel
