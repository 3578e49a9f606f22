#pragma once

#include <functional>
#include <string>

namespace tandrel {

// Gets the name of what is on screen, empty for a frame that counts for none, and must call `update` once.
using FrameRunner = std::function<void(const std::string& screen, const std::function<void()>& update)>;

// Plays through every screen and popup by pointer, with the animations that lead in and out. It takes
// several runs of the game, and asks for a new runner at the start of each.
void TourEveryScreen(const std::function<FrameRunner()>& makeRunner);

}  // namespace tandrel
