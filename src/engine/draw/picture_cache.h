#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/draw/atlas.h"
#include "engine/draw/raster_workers.h"
#include "engine/draw/rounded_shape.h"
#include "engine/draw/sprite.h"
#include "engine/text/font.h"

namespace tandrel {

// A picture in the atlas, with a clear rim that keeps its edges smooth.
struct AtlasPicture {
  // Texture coordinates of the rim's top left and bottom right corners.
  Rect uv;
  // The rim's width, as a share of the picture's own size.
  Vec2 rim{0};
};

// The left side of a rounded rectangle in the atlas.
struct AtlasShape {
  // Texture coordinates of the rectangle's left, top and bottom edges, and of its plain middle.
  float left = 0;
  float top = 0;
  float bottom = 0;
  Vec2 middle{0};
  // Texture coordinates for one unit of the shape.
  Vec2 uvPerUnit{0};
  // How far the picture reaches beyond the rectangle, in units.
  float rim = 0;
};

// Rasterises what is drawn, once for each of a few sizes. Sizes are given in output pixels. Once the atlas is
// full, nothing more comes out right until `Reset`.
//
// Rasterising happens on other threads. Until a picture is ready, another size of it stands in, or nothing
// where there is none; `AwaitPending` and `StoreFinished` bring in what was asked for.
class PictureCache {
 public:
  // Forgets every picture. A `detail` below 1 makes the new ones smaller than they are shown.
  void Reset(Vec2i atlasSize, float detail);
  bool IsFull() const { return isFull; }
  Atlas& GetAtlas() { return atlas; }

  // Width over height; 0 for a sprite that can't be found, which is logged once.
  float Aspect(const Sprite& sprite) { return Source(sprite).aspect; }
  // None while no size of it is ready, or when it can't be found.
  const AtlasPicture* SpriteAt(const Sprite& sprite, float width);
  const AtlasPicture* GlyphAt(Glyph glyph, float fontSize);
  std::optional<AtlasShape> ShapeAt(const RoundedShape& shape, float pixelsPerUnit);
  // The texture coordinates of plain white.
  Vec2 White() const { return white; }

  bool HasPending() const { return !pending.empty(); }
  void AwaitPending(RasterWorkers::Clock::time_point deadline) { workers.AwaitAll(deadline); }
  // Puts what has been rasterised since the last call into the atlas. Tells whether there was anything.
  bool StoreFinished();
  // Frees the pixels on another thread: handing a large block back to the system holds up the thread that
  // does it, for as long as every core takes to forget its pages.
  void Discard(std::vector<Atlas::Upload> uploaded);

 private:
  // The sizes of one picture that are ready or on their way: pixels across for art, per em for glyphs.
  struct Sizes {
    std::map<int, AtlasPicture> ready;
    std::set<int> pending;
  };
  struct SpriteSource {
    float aspect = 0;
    int maxWidth = 0;
    Glyph emoji;
    std::shared_ptr<const std::string> svg;
    Sizes sizes;
  };

  SpriteSource& Source(const Sprite& sprite);
  // `exactSize` is the share of the bitmap that the picture fills; none for all of it.
  const AtlasPicture* PictureAt(Sizes& sizes, int size, std::optional<Vec2> exactSize,
                                std::function<Bitmap()> rasterize);
  int RasterSize(float shownSize, int limit) const;
  // In texture coordinates.
  Rect Store(Bitmap bitmap);
  AtlasPicture StorePicture(Bitmap bordered, std::optional<Vec2> exactSize);
  void Await(std::function<Bitmap()> rasterize, std::function<void(Bitmap)> store);

  Atlas atlas;
  float detail = 1;
  bool isFull = false;
  Vec2 white{0};
  std::unordered_map<std::string, SpriteSource> art;
  std::unordered_map<std::string, SpriteSource> emoji;
  // By face and index.
  std::unordered_map<std::uint64_t, Sizes> glyphs;
  std::map<RoundedShape, Rect> shapes;
  std::set<RoundedShape> pendingShapes;
  // What to do with each result, by ticket.
  std::map<std::uint64_t, std::function<void(Bitmap)>> pending;
  // Last, so that its threads end before what they report to.
  RasterWorkers workers;
};

}  // namespace tandrel
