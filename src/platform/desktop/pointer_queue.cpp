/*
 * Queues pointer states and gives out one a frame. Only a move still waiting at the back is
 * dropped, when another move or a press follows it.
 */
#include "platform/desktop/pointer_queue.h"

namespace tandrel {

void PointerQueue::Move(Vec2 position) {
  if (position == latest.position) return;
  DropLastMove();
  latest.position = position;
  steps.push_back({latest, true});
}

void PointerQueue::Press(Vec2 position) {
  if (latest.isDown) return;
  DropLastMove();
  latest = {position, true};
  steps.push_back({latest, false});
}

// A waiting move stays, so pressing at A, dragging to B and releasing gives down at A, down at B,
// up at B.
void PointerQueue::Release() {
  if (!latest.isDown) return;
  latest.isDown = false;
  steps.push_back({latest, false});
}

PointerQueue::State PointerQueue::NextFrame() {
  if (steps.empty()) return latest;
  const State state = steps.front().state;
  steps.pop_front();
  return state;
}

void PointerQueue::DropLastMove() {
  if (!steps.empty() && steps.back().isMove) steps.pop_back();
}

}  // namespace tandrel
