#pragma once

#include "engine/core/geometry.h"

// The fixed logical screen, in pixels from its bottom left corner. The window only scales it.
namespace tandrel::Screen {

int Width();
int Height();
Vec2 Size();
// What notches and system bars leave free.
Rect SafeArea();

}  // namespace tandrel::Screen
