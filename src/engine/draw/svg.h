#pragma once

#include <optional>
#include <string>

#include "engine/draw/bitmap.h"

namespace tandrel {

// The size of the picture's view box; none when it has none.
std::optional<Vec2> SvgSize(const std::string& svg);

// At `width` pixels across, and as high as that makes it. Empty when the text is no picture.
Bitmap RasterizeSvg(const std::string& svg, int width);

}  // namespace tandrel
