#pragma once

namespace tandrel {

// Opens the debug console above this scene and all later ones, unless it is there already.
void ShowDebugConsole();

}  // namespace tandrel
