#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace tandrel {

enum class EditKey { None, Backspace, Delete, Left, Right, Up, Down, Home, End, Enter };

// Either a key that edits, or text that was typed or pasted.
struct Keystroke {
  EditKey key = EditKey::None;
  std::string text;
};

// What the device reports for one frame.
struct InputFrame {
  // In screen pixels.
  Vec2 pointer{0};
  bool isPointerDown = false;
  // Any key, or a mouse button other than the finger's.
  bool isAnyKeyHeld = false;
  // Notches; positive is away from the player.
  float wheel = 0;
  std::vector<Keystroke> keystrokes;
};

// The one finger, as the game sees it. A touch that begins on a system canvas is not reported here.
namespace Input {
Vec2 PointerPosition();
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();
// A key, or a mouse button other than the finger's.
bool IsAnyKeyHeld();
}  // namespace Input

}  // namespace tandrel
