#pragma once

#include "engine/scene/node.h"

namespace tandrel {

class Arc;

inline constexpr int kRingFrames = 60;

// `kRingFrames` for a quest at its target, and more beyond it.
int CalculateTargetCircleFrame(int current, int target);

// A ring that fills frame by frame. Once it is full, its tip goes on round.
class QuestRing : public Component {
 public:
  struct View {
    Arc& circle;
    // The darker edge beneath the circle.
    Arc& lip;
    Node& rotationHolder;
    // The tip, which stands out from a full ring by its shadow.
    Node& filledShadow;
  };

  explicit QuestRing(View view) : view(view) {}

  void Draw(int frameIndex);
  // From where the last draw or animation left it.
  Task<> AnimateCircle(int targetIndex);

 private:
  void OnDisable() override;
  void FillTo(int frameIndex);

  View view;
  int lastFrameIndex = 0;
};

}  // namespace tandrel
