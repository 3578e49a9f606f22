#pragma once

#include <array>
#include <vector>

#include "engine/scene/object_pool.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "puzzle/hearts/health_controller.h"

namespace tandrel {

// The heart bar, on whose node it sits. Hearts are counted from 0 at the left.
class HeartUI : public Component {
 public:
  struct Slot {
    // Holds the rest.
    CanvasGroup& group;
    // The pale heart that is left when a heart is lost.
    Graphic& holder;
    // The halves are its children, and are clear until it breaks.
    Graphic& heart;
    Graphic& leftHalf;
    Graphic& rightHalf;
  };
  struct View {
    CanvasGroup& bar;
    std::vector<Slot> slots;
    Prefab<CanvasGroup> completedCategoryHeart;
    // The flying heart's parent.
    Node& screen;
  };

  explicit HeartUI(View view);

  // Pops the hearts in one after another, after a short wait.
  void InitHearts();
  void AddHeart(int index);
  // The heart that a completed stack has earned flies from it into its slot.
  void GetCategoryCompletedFloatingText(const TileController& stack, int index);
  void RemoveHeart(int index);
  void KillAllHeart();

  // The bar's part in the level screen's entry and exit.
  void PrepareEntry();
  void Enter();
  void Exit();

 private:
  Task<> PopHeartsIn();
  // Ends the heart's animation, and leaves it whole and in its place.
  Node& Mend(int index);
  void ShakeHeartBackground();

  View view;
  float barWidth;
  Tween popIn;
  std::array<Tween, kMaxHealth> animations;
};

}  // namespace tandrel
