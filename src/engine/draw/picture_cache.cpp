/*
 * Turns sprites, glyphs and rounded shapes into pictures in one atlas, keyed by a raster size that
 * is rounded so that near sizes share an entry. A lookup either finds a ready entry or passes a
 * job to the workers through `Await`, which files a callback under the job's ticket.
 * `StoreFinished` later runs those callbacks on its caller's thread, so the maps and the atlas
 * need no lock. `Reset` replaces the atlas, which makes all texture coordinates and picture
 * pointers handed out before it void.
 */
#include "engine/draw/picture_cache.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/draw/svg.h"

namespace tandrel {
namespace {

// Clear pixels around each picture. Half of the outermost is left unused, so that filtering stays inside.
constexpr int kBorder = 2;
// That is 1.5 pixels, so the drawn edge runs through the centres of the outermost clear pixels,
// and linear filtering reads nothing of a neighbour.
constexpr float kRim = kBorder - 0.5f;

// Pictures are shown between pixels, where one of exactly the right size would blur. A larger one stays
// sharp, which matters most when it is small.
constexpr float kOversampling = 0.65f;
// The 65 % extra stops growing here, at a shown size of about 37 pixels.
constexpr float kMaxOversampledPixels = 24;

// Limits for sprites apply to the longer side, in pixels.
constexpr int kMaxArtSize = 1000;
// Art with this attribute has no sharp edge to lose, so a small picture serves for any size.
constexpr std::string_view kBlurredMark = "data-blurred=";
constexpr int kMaxBlurredArtSize = 128;
constexpr int kMaxFontSize = 320;
constexpr int kMaxCornerSize = 256;

// Shared, so that a job on another thread keeps the text alive for as long as it needs it.
std::shared_ptr<const std::string> ReadArt(const std::string& name) {
  std::optional<std::string> svg = Resources::Read("Art/" + name + ".svg");
  return svg ? std::make_shared<const std::string>(std::move(*svg)) : nullptr;
}

// Four steps to each doubling, so that a size which changes all the time needs few pictures.
int RoundUpToStep(int size) {
  // For 100 the step is 64 / 4 = 16, which gives 112. Below 8 the step is 1 and the size stays as
  // it is.
  const int step = std::max(static_cast<int>(std::bit_floor(static_cast<unsigned>(size))) / 4, 1);
  return (size + step - 1) / step * step;
}

// Lets shapes that differ by a hair share one key: 1.3 becomes 1.25. The cast cuts towards zero,
// so this rounds properly for values from 0 up.
float RoundToQuarter(float value) {
  return static_cast<float>(static_cast<int>(value * 4 + 0.5f)) / 4;
}

// The low eight bits hold the face, which must stay below 256 to keep keys apart.
std::uint64_t GlyphKey(Glyph glyph) {
  return std::uint64_t{glyph.index} << 8 | static_cast<std::uint64_t>(glyph.face);
}

// A larger picture shrinks better than a smaller one grows.
const AtlasPicture* NearestSize(const std::map<int, AtlasPicture>& ready, int size) {
  // With 32 and 64 ready, 40 gets 64, and so does 80, for want of anything larger.
  if (ready.empty()) return nullptr;
  const auto larger = ready.lower_bound(size);
  return &(larger != ready.end() ? larger : std::prev(larger))->second;
}

}  // namespace

void PictureCache::Reset(Vec2i atlasSize, float newDetail) {
  atlas = Atlas(atlasSize);
  detail = newDetail;
  isFull = false;
  // The callbacks in `pending` refer to `Sizes` that are emptied or destroyed below, so they have
  // to go as well. Results of jobs still running are dropped by their tickets.
  workers.Forget();
  pending.clear();
  glyphs.clear();
  shapes.clear();
  pendingShapes.clear();
  // What was read and measured stays, so no art is loaded again. Clearing the pending sizes too
  // lets them be asked for anew.
  for (auto* sources : {&art, &emoji}) {
    for (auto& [name, source] : *sources) source.sizes = {};
  }

  // Sampling the centre of a block this wide keeps filtering two pixels away from its neighbours.
  Bitmap block({4, 4});
  std::ranges::fill(block.pixels, Pixel{.a = 255});
  white = Store(std::move(block)).Center();
}

PictureCache::SpriteSource& PictureCache::Source(const Sprite& sprite) {
  const bool isEmoji = sprite.kind == Sprite::Kind::Emoji;
  // The entry is made even for a sprite that turns out to be missing, which is why the error is
  // logged once. Later insertions don't move it, so references to it stay valid.
  const auto [entry, isNew] = (isEmoji ? emoji : art).try_emplace(sprite.name);
  SpriteSource& source = entry->second;
  if (!isNew) return source;

  std::optional<Vec2> size;
  int maxSize = kMaxArtSize;
  if (isEmoji) {
    source.emoji = FindEmoji(sprite.name);
    if (source.emoji.index != 0) size = GlyphBounds(source.emoji).Size();
  } else {
    source.svg = ReadArt(sprite.name);
    if (source.svg) size = SvgSize(*source.svg);
    if (size && source.svg->find(kBlurredMark) != std::string::npos) maxSize = kMaxBlurredArtSize;
  }
  if (size) {
    source.aspect = size->x / size->y;
    // Art of 50 by 100 has an aspect of 0.5, so a limit of 1000 allows a width of 500 and thereby
    // a height of 1000.
    source.maxWidth =
        static_cast<int>(std::ceil(static_cast<float>(maxSize) * std::min(source.aspect, 1.0f)));
  } else {
    // Also drops text that was read but has no usable size, so that `SpriteAt` returns null for
    // it.
    source.svg.reset();
    Log::Error("There is no picture \"{}\".", sprite.name);
  }
  return source;
}

const AtlasPicture* PictureCache::SpriteAt(const Sprite& sprite, float width) {
  SpriteSource& source = Source(sprite);
  // Emoji share the glyph cache, so the width is converted to the font size at which the emoji is
  // that wide.
  if (sprite.kind == Sprite::Kind::Emoji) return GlyphAt(source.emoji, width / kEmojiBounds.Width());
  if (!source.svg) return nullptr;

  const int pixels = RasterSize(width, source.maxWidth);
  // The height may end inside a pixel: 112 pixels across at an aspect of 1.5 make it 74.67.
  return PictureAt(source.sizes, pixels, Vec2{1, 1 / source.aspect} * static_cast<float>(pixels),
                   [svg = source.svg, pixels] { return RasterizeSvg(*svg, pixels); });
}

const AtlasPicture* PictureCache::GlyphAt(Glyph glyph, float fontSize) {
  const bool isEmoji = glyph.face == FontFace::Emoji;
  const int pixels = RasterSize(fontSize, isEmoji ? kEmojiPixelsPerEm : kMaxFontSize);
  Sizes& sizes = glyphs[GlyphKey(glyph)];
  // Most letters of a frame were drawn before.
  if (const auto found = sizes.ready.find(pixels); found != sizes.ready.end()) return &found->second;
  // An emoji fills its bitmap; a letter's bounds, which this thread has measured already, lie within it.
  const std::optional<Vec2> exactSize =
      isEmoji ? std::nullopt : std::optional(GlyphBounds(glyph).Size() * static_cast<float>(pixels));
  return PictureAt(sizes, pixels, exactSize, [glyph, pixels] { return RasterizeGlyph(glyph, pixels); });
}

const AtlasPicture* PictureCache::PictureAt(Sizes& sizes, int size, std::optional<Vec2> exactSize,
                                            std::function<Bitmap()> rasterize) {
  if (const auto found = sizes.ready.find(size); found != sizes.ready.end()) return &found->second;
  // Callers ask again each frame, and the insertion succeeds just for the first, so a size has one
  // job at a time.
  if (sizes.pending.insert(size).second) {
    Await([rasterize = std::move(rasterize)] { return WithBorder(rasterize(), kBorder); },
          [this, &sizes, size, exactSize](Bitmap bordered) {
            sizes.pending.erase(size);
            // A failed job arrives here with an empty bitmap and is stored too, so it is not
            // started again on the next lookup.
            sizes.ready[size] = StorePicture(std::move(bordered), exactSize);
          });
  }
  return NearestSize(sizes.ready, size);
}

std::optional<AtlasShape> PictureCache::ShapeAt(const RoundedShape& shape, float pixelsPerUnit) {
  // At least one output pixel, so that a shape with no radius or other extent does not divide by
  // zero below.
  const float extent = std::max({shape.radius, shape.lip, shape.stroke, shape.blur, 1 / pixelsPerUnit});
  // Raster pixels per unit. A radius of 10 at 2 pixels per unit shows as 20 pixels and, at full
  // detail, is rasterised at 40, so the scale is 4.
  const float scale = static_cast<float>(RasterSize(extent * pixelsPerUnit, kMaxCornerSize)) / extent;
  const RoundedShape scaled{RoundToQuarter(shape.radius * scale), RoundToQuarter(shape.lip * scale),
                            shape.lipShade, RoundToQuarter(shape.stroke * scale),
                            RoundToQuarter(shape.blur * scale)};
  // A blur reaches half its width beyond the edge: one of 10 pixels needs a margin of 7.
  const int margin = kBorder + static_cast<int>(scaled.blur / 2);

  const auto found = shapes.find(scaled);
  if (found == shapes.end()) {
    if (pendingShapes.insert(scaled).second) {
      Await([scaled, margin] { return RasterizeLeftSide(scaled, margin); },
            [this, scaled](Bitmap bitmap) {
              pendingShapes.erase(scaled);
              shapes[scaled] = Store(std::move(bitmap));
            });
    }
    return std::nullopt;
  }

  const Rect& uv = found->second;
  const Vec2 texel = 1.0f / Vec2(atlas.Size());
  // The stored bitmap includes the margin, so the rectangle's own edges lie this far inside it.
  const Vec2 inset = texel * static_cast<float>(margin);
  return AtlasShape{.left = uv.min.x + inset.x,
                    .top = uv.min.y + inset.y,
                    .bottom = uv.max.y - inset.y,
                    .middle = {uv.max.x - texel.x, uv.Center().y},
                    .uvPerUnit = texel * scale,
                    .rim = (static_cast<float>(margin) - 0.5f) / scale};
}

bool PictureCache::StoreFinished() {
  std::vector<RasterWorkers::Result> results = workers.TakeFinished();
  // Results come in ticket order, so the order of insertion into the atlas does not depend on
  // which thread was quicker.
  for (auto& [ticket, bitmap, failure] : results) {
    if (!failure.empty()) Log::Error("A picture could not be drawn: {}", failure);
    const auto found = pending.find(ticket);
    // Jobs from `Discard` have no entry here, as they leave nothing to store.
    if (found == pending.end()) continue;
    const std::function<void(Bitmap)> store = std::move(found->second);
    pending.erase(found);
    store(std::move(bitmap));
  }
  return !results.empty();
}

void PictureCache::Discard(std::vector<Atlas::Upload> uploaded) {
  if (uploaded.empty()) return;
  // A `std::function` must be copyable, and the shared pointer makes it so without copying the
  // pixels.
  workers.Submit([doomed = std::make_shared<std::vector<Atlas::Upload>>(std::move(uploaded))] {
    doomed->clear();
    return Bitmap();
  });
  // Releases any other jobs held so far as well.
  workers.Start();
}

void PictureCache::Await(std::function<Bitmap()> rasterize, std::function<void(Bitmap)> store) {
  pending.emplace(workers.Submit(std::move(rasterize)), std::move(store));
}

int PictureCache::RasterSize(float shownSize, int limit) const {
  // With `detail` 1, a shown size of 100 gets the full 24 extra and asks for 124; adding one and
  // rounding to a step gives 128.
  const float wanted = (shownSize + std::min(shownSize * kOversampling, kMaxOversampledPixels)) * detail;
  const float largest = static_cast<float>(limit) * detail;
  // The limit is applied before the cast, so a huge size can't overflow the integer. The result is
  // at least 2.
  const int size = wanted > 1 ? static_cast<int>(std::min(wanted, largest)) + 1 : 2;
  return std::min(RoundUpToStep(size), limit);
}

Rect PictureCache::Store(Bitmap bitmap) {
  const Vec2 size = bitmap.size;
  const std::optional<Vec2i> position = atlas.Add(std::move(bitmap));
  isFull |= !position;
  // Without room the picture gets the atlas's first corner, so callers still receive coordinates,
  // and `isFull` tells that they show something else.
  const Vec2 corner = position.value_or(Vec2i{0});
  return {corner / Vec2(atlas.Size()), (corner + size) / Vec2(atlas.Size())};
}

// The picture fills `exactSize` from the top left corner inside the border, which may end inside a pixel.
AtlasPicture PictureCache::StorePicture(Bitmap bordered, std::optional<Vec2> exactSize) {
  const Vec2i bitmapSize = bordered.size - 2 * kBorder;
  // An empty bitmap counts as one pixel, which keeps the clamps below in order and the size above
  // zero for the division.
  const Vec2 inner{std::max(bitmapSize.x, 1), std::max(bitmapSize.y, 1)};
  const Vec2 wanted = exactSize.value_or(inner);
  const Vec2 size{std::clamp(wanted.x, 0.01f, inner.x), std::clamp(wanted.y, 0.01f, inner.y)};
  const Vec2 texel = 1.0f / Vec2(atlas.Size());
  const Vec2 corner = Store(std::move(bordered)).min + texel * (kBorder - kRim);
  // A picture 30 pixels wide sits in a bitmap of 34. Its coordinates run from 0.5 to 33.5, and its
  // rim is 1.5 / 30 = 0.05.
  return {{corner, corner + (size + 2 * kRim) * texel}, kRim / size};
}

}  // namespace tandrel
