#include "engine/draw/picture_cache.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/draw/svg.h"

namespace tandrel {
namespace {

// Clear pixels around each picture. Half of the outermost is left unused, so that filtering stays inside.
constexpr int kBorder = 2;
constexpr float kRim = kBorder - 0.5f;

// Pictures are shown between pixels, where one of exactly the right size would blur. A larger one stays
// sharp, which matters most when it is small.
constexpr float kOversampling = 0.65f;
constexpr float kMaxOversampledPixels = 24;

constexpr int kMaxArtSize = 1000;
// Art with this attribute has no sharp edge to lose, so a small picture serves for any size.
constexpr std::string_view kBlurredMark = "data-blurred=";
constexpr int kMaxBlurredArtSize = 128;
constexpr int kMaxFontSize = 320;
constexpr int kMaxCornerSize = 256;

std::string ReadArt(const std::string& name) {
  return Resources::Read("Art/" + name + ".svg").value_or("");
}

// Four steps to each doubling, so that a size which changes all the time needs few pictures.
int RoundUpToStep(int size) {
  const int step = std::max(static_cast<int>(std::bit_floor(static_cast<unsigned>(size))) / 4, 1);
  return (size + step - 1) / step * step;
}

float RoundToQuarter(float value) {
  return static_cast<float>(static_cast<int>(value * 4 + 0.5f)) / 4;
}

}  // namespace

void PictureCache::Reset(Vec2i atlasSize, float newDetail) {
  atlas = Atlas(atlasSize);
  detail = newDetail;
  isFull = false;
  glyphs.clear();
  shapes.clear();
  for (auto* sources : {&art, &emoji}) {
    for (auto& [name, source] : *sources) source.byWidth.clear();
  }

  Bitmap block({4, 4});
  std::ranges::fill(block.pixels, Pixel{.a = 255});
  white = Store(std::move(block)).Center();
}

PictureCache::SpriteSource& PictureCache::Source(const Sprite& sprite) {
  const bool isEmoji = sprite.kind == Sprite::Kind::Emoji;
  const auto [entry, isNew] = (isEmoji ? emoji : art).try_emplace(sprite.name);
  SpriteSource& source = entry->second;
  if (!isNew) return source;

  std::optional<Vec2> size;
  int maxSize = kMaxArtSize;
  if (isEmoji) {
    source.emoji = FindEmoji(sprite.name);
    if (source.emoji.index != 0) size = GlyphBounds(source.emoji).Size();
  } else {
    const std::string svg = ReadArt(sprite.name);
    size = SvgSize(svg);
    if (svg.find(kBlurredMark) != std::string::npos) maxSize = kMaxBlurredArtSize;
  }
  if (size) {
    source.aspect = size->x / size->y;
    source.maxWidth =
        static_cast<int>(std::ceil(static_cast<float>(maxSize) * std::min(source.aspect, 1.0f)));
  } else {
    Log::Error("There is no picture \"{}\".", sprite.name);
  }
  return source;
}

const AtlasPicture& PictureCache::SpriteAt(const Sprite& sprite, float width) {
  SpriteSource& source = Source(sprite);
  if (sprite.kind == Sprite::Kind::Emoji) return GlyphAt(source.emoji, width / kEmojiBounds.Width());

  const int pixels = RasterSize(width, source.maxWidth);
  const auto [entry, isNew] = source.byWidth.try_emplace(pixels);
  if (isNew) {
    entry->second = StorePicture(RasterizeSvg(ReadArt(sprite.name), pixels),
                                 Vec2{1, 1 / source.aspect} * static_cast<float>(pixels));
  }
  return entry->second;
}

const AtlasPicture& PictureCache::GlyphAt(Glyph glyph, float fontSize) {
  const bool isEmoji = glyph.face == FontFace::Emoji;
  const int pixels = RasterSize(fontSize, isEmoji ? kEmojiPixelsPerEm : kMaxFontSize);
  const std::uint64_t key = std::uint64_t{glyph.index} << 32 | static_cast<std::uint64_t>(glyph.face) << 16 |
                            static_cast<std::uint64_t>(pixels);
  const auto [entry, isNew] = glyphs.try_emplace(key);
  if (isNew) {
    const Bitmap bitmap = RasterizeGlyph(glyph, pixels);
    entry->second = StorePicture(
        bitmap, isEmoji ? Vec2(bitmap.size) : GlyphBounds(glyph).Size() * static_cast<float>(pixels));
  }
  return entry->second;
}

AtlasShape PictureCache::ShapeAt(const RoundedShape& shape, float pixelsPerUnit) {
  const float extent = std::max({shape.radius, shape.lip, shape.stroke, shape.blur, 1 / pixelsPerUnit});
  const float scale = static_cast<float>(RasterSize(extent * pixelsPerUnit, kMaxCornerSize)) / extent;
  const RoundedShape scaled{RoundToQuarter(shape.radius * scale), RoundToQuarter(shape.lip * scale),
                            shape.lipShade, RoundToQuarter(shape.stroke * scale),
                            RoundToQuarter(shape.blur * scale)};
  const int margin = kBorder + static_cast<int>(scaled.blur / 2);

  const auto [entry, isNew] = shapes.try_emplace(scaled);
  if (isNew) entry->second = Store(RasterizeLeftSide(scaled, margin));

  const Rect& uv = entry->second;
  const Vec2 texel = 1.0f / Vec2(atlas.Size());
  const Vec2 inset = texel * static_cast<float>(margin);
  return {.left = uv.min.x + inset.x,
          .top = uv.min.y + inset.y,
          .bottom = uv.max.y - inset.y,
          .middle = {uv.max.x - texel.x, uv.Center().y},
          .uvPerUnit = texel * scale,
          .rim = (static_cast<float>(margin) - 0.5f) / scale};
}

int PictureCache::RasterSize(float shownSize, int limit) const {
  const float wanted = (shownSize + std::min(shownSize * kOversampling, kMaxOversampledPixels)) * detail;
  const float largest = static_cast<float>(limit) * detail;
  const int size = wanted > 1 ? static_cast<int>(std::min(wanted, largest)) + 1 : 2;
  return std::min(RoundUpToStep(size), limit);
}

Rect PictureCache::Store(Bitmap bitmap) {
  const Vec2 size = bitmap.size;
  const std::optional<Vec2i> position = atlas.Add(std::move(bitmap));
  isFull |= !position;
  const Vec2 corner = position.value_or(Vec2i{0});
  return {corner / Vec2(atlas.Size()), (corner + size) / Vec2(atlas.Size())};
}

// The picture fills `exactSize` from the bitmap's top left corner, which may end inside a pixel.
AtlasPicture PictureCache::StorePicture(const Bitmap& bitmap, Vec2 exactSize) {
  const Vec2 size{std::clamp(exactSize.x, 0.01f, static_cast<float>(std::max(bitmap.size.x, 1))),
                  std::clamp(exactSize.y, 0.01f, static_cast<float>(std::max(bitmap.size.y, 1)))};
  const Vec2 texel = 1.0f / Vec2(atlas.Size());
  const Vec2 corner = Store(WithBorder(bitmap, kBorder)).min + texel * (kBorder - kRim);
  return {{corner, corner + (size + 2 * kRim) * texel}, kRim / size};
}

}  // namespace tandrel
