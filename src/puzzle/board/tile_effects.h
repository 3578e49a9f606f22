#pragma once

#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"

namespace tandrel {

class TileController;

// The short-lived things that show over a tile when a chain is released. Its node covers the screen.
class TileEffects : public Component {
 public:
  struct View {
    Prefab<CanvasGroup> heartLoseFloatingText;
    Prefab<CanvasGroup> timeLoseFloatingText;
    Prefab<CanvasGroup> timeWinFloatingText;
    // Holds one text.
    Prefab<CanvasGroup> starEarnedFloating;
  };

  explicit TileEffects(View view) : view(std::move(view)) {}

  // The tween ends when the toast is gone.
  Tween PlayHeartLoss(const TileController& tile);
  void PlayFloatingTimeAnimation(const TileController& tile, bool isFail);
  void OnStarEarned(const TileController& tile, int stars);

 private:
  View view;
};

}  // namespace tandrel
