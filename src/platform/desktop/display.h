#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace tandrel {

// Where the running engine's scene is shown. Opening one throws `std::runtime_error` on failure.
class Display {
 public:
  // A resizable window in the proportions of the screen, as large as suits the desktop.
  static std::unique_ptr<Display> Window(const char* title, Vec2i screenSize, const std::string& iconPath);
  // It needs no desktop, and has one pixel for each of the screen's.
  static std::unique_ptr<Display> Offscreen(Vec2i screenSize);
  ~Display();

  // Draws nothing when nothing has changed since the last time, unless `Invalidate` was called. Tells
  // whether it drew.
  bool Present();
  void Invalidate();
  // Asks the desktop to bring the window to the front.
  void Raise();
  void SavePng(const std::string& path);

  // From a point of the window to a pixel of the logical screen.
  Vec2 ToScreen(Vec2i windowPoint) const;

 private:
  struct State;

  explicit Display(std::unique_ptr<State> state);

  std::unique_ptr<State> state;
};

}  // namespace tandrel
