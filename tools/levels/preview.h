#pragma once

#include <string>
#include <vector>

#include "levels/reports.h"

namespace tandrel {

inline constexpr Vec2i kPreviewSize{1080, 1920};

// Draws a level's cells with the game's own tiles, and its word bank below them, on the running engine.
// Throws `std::runtime_error` when the file can't be written.
void SavePreview(const std::vector<TileLabel>& labels, const std::string& path);

}  // namespace tandrel
