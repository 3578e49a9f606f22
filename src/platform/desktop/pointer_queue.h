#pragma once

#include <deque>

#include "engine/core/geometry.h"

namespace tandrel {

// Spreads what the mouse does over frames, as a finger would do it. However quick the mouse is, the game sees
// one frame held where the press began, one held where it ended if that is elsewhere, and one released.
class PointerQueue {
 public:
  struct State {
    Vec2 position{0};
    bool isDown = false;
  };

  void Move(Vec2 position);
  void Press(Vec2 position);
  // Where the pointer last was.
  void Release();

  State NextFrame();

 private:
  struct Step {
    State state;
    // A mere move may give way to whatever follows it.
    bool isMove;
  };

  void DropLastMove();

  State latest;
  std::deque<Step> steps;
};

}  // namespace tandrel
