/*
 * Checks how key events between frames turn into one held-or-up answer for each frame.
 */
#include "platform/desktop/held_keys.h"

#include <string>

#include <gtest/gtest.h>

namespace tandrel {
namespace {

std::string NextFrames(HeldKeys& keys, int count) {
  std::string frames;
  for (int i = 0; i < count; ++i) frames += keys.NextFrame() ? "held " : "up ";
  return frames;
}

TEST(HeldKeysTest, AnyKeyDownHoldsAndAQuickPressHoldsForOneFrame) {
  HeldKeys keys;
  EXPECT_EQ(NextFrames(keys, 1), "up ");
  keys.Press(1);
  keys.Press(-2);
  // Key -2 is still down, so releasing key 1 does not end the hold.
  keys.Release(1);
  EXPECT_EQ(NextFrames(keys, 2), "held held ");
  keys.Release(-2);
  EXPECT_EQ(NextFrames(keys, 1), "up ");

  keys.Press(1);
  // A repeated press counts once: a single release ends it, and the press still shows for one
  // frame.
  keys.Press(1);
  keys.Release(1);
  EXPECT_EQ(NextFrames(keys, 2), "held up ");

  keys.Press(3);
  EXPECT_EQ(NextFrames(keys, 1), "held ");
  keys.ReleaseAll();
  EXPECT_EQ(NextFrames(keys, 1), "up ");
}

}  // namespace
}  // namespace tandrel
