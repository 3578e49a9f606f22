/*
 * Tracks which keys are down, and keeps a press on record until the next frame asks.
 */
#include "platform/desktop/held_keys.h"

#include <algorithm>
#include <utility>

namespace tandrel {

void HeldKeys::Press(int key) {
  wasPressed = true;
  if (std::ranges::find(down, key) == down.end()) down.push_back(key);
}

void HeldKeys::Release(int key) {
  std::erase(down, key);
}

void HeldKeys::ReleaseAll() {
  down.clear();
}

bool HeldKeys::NextFrame() {
  // The flag is read first so that it clears even while a key is down; otherwise it would add a
  // frame after the release.
  return std::exchange(wasPressed, false) || !down.empty();
}

}  // namespace tandrel
