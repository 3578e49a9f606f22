#pragma once

#include <chrono>
#include <vector>

#include "engine/core/input.h"
#include "platform/desktop/held_keys.h"
#include "platform/desktop/pointer_queue.h"

union SDL_Event;

namespace tandrel {

class Display;

// What the player and the desktop do to the window.
class WindowEvents {
 public:
  explicit WindowEvents(Display& display) : display(display) {}

  void Poll();
  // Sleeps until something happens, and tells whether it did within the limit.
  bool Await(std::chrono::milliseconds limit);

  // The window was closed, or the process got SIGINT or SIGTERM.
  bool IsQuitRequested() const { return isQuitRequested; }
  bool HasFocus() const { return hasFocus; }
  InputFrame NextFrame();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleInput(const SDL_Event& event);

  Display& display;
  PointerQueue pointer;
  // By scancode; the mouse's buttons count below 0.
  HeldKeys heldKeys;
  float wheel = 0;
  std::vector<Keystroke> keystrokes;
  bool hasFocus = true;
  bool isQuitRequested = false;
};

}  // namespace tandrel
