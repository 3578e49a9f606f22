#pragma once

#include <vector>

namespace tandrel {

// Whether any key is down, by whatever numbers the caller gives the keys. However briefly a key was pressed,
// the game sees it held for one frame.
class HeldKeys {
 public:
  void Press(int key);
  void Release(int key);
  // For when the releases will not be heard.
  void ReleaseAll();

  bool NextFrame();

 private:
  std::vector<int> down;
  bool wasPressed = false;
};

}  // namespace tandrel
