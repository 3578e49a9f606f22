/*
 * Reads the size of an SVG text, and turns such a text into pixels through SDL_image.
 */
#include "engine/draw/svg.h"

#include <memory>
#include <string_view>

#include <SDL_image.h>

#include "engine/core/strings.h"

namespace tandrel {

std::optional<Vec2> SvgSize(const std::string& svg) {
  constexpr std::string_view kAttribute = "viewBox=\"";
  const std::size_t found = svg.find(kAttribute);
  if (found == std::string::npos) return std::nullopt;
  const std::size_t start = found + kAttribute.size();
  // A view box of "0 0 24 48" gives 24 by 48. A size that can't be parsed becomes 0, which the
  // last check turns into none.
  const auto numbers = Split(svg.substr(start, svg.find('"', start) - start), ' ');
  if (numbers.size() != 4) return std::nullopt;
  const Vec2 size{ParseNumber<float>(numbers[2]).value_or(0), ParseNumber<float>(numbers[3]).value_or(0)};
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

Bitmap RasterizeSvg(const std::string& svg, int width) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!source) return {};
  // The height of 0 lets SDL_image derive it from the width. The call leaves the source open, so
  // it is closed below even if loading failed.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      IMG_LoadSizedSVG_RW(source, width, 0), SDL_FreeSurface);
  SDL_RWclose(source);
  if (!surface) return {};

  Bitmap bitmap({surface->w, surface->h});
  // The surface's rows may be padded, hence its own pitch; the bitmap's rows are packed.
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                    surface->w * static_cast<int>(sizeof(Pixel)));
  return bitmap;
}

}  // namespace tandrel
