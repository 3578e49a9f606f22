#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/picture_cache.h"
#include "engine/draw/scene_walk.h"

namespace tandrel {

// How long a frame waits for its new pictures. What is not ready by then is left out, or drawn from another
// of its sizes, until a later frame. The default draws the same whatever the timing.
struct ArtPatience {
  RasterWorkers::Clock::duration ordinary = RasterWorkers::Clock::duration::max();
  // After the atlas is emptied, nothing else can stand in for a picture.
  RasterWorkers::Clock::duration afterReset = RasterWorkers::Clock::duration::max();
  // The first frame has nothing to lose.
  RasterWorkers::Clock::duration first = RasterWorkers::Clock::duration::max();
};

// Turns the running scene into triangles over one atlas, whose size bounds the memory that pictures take:
// when it is full, it starts again with those of the current frame.
class FrameBuilder {
 public:
  using Clock = RasterWorkers::Clock;

  // Replaces the list. The screen is shown in `viewport`, in output pixels.
  void Build(const Rect& viewport, DrawList& list, ArtPatience patience = {});
  Atlas& GetAtlas() { return pictures.GetAtlas(); }
  // For the atlas's uploads once they have been copied.
  void Discard(std::vector<Atlas::Upload> uploaded) { pictures.Discard(std::move(uploaded)); }

 private:
  // Tells whether every picture fitted into the atlas.
  bool PaintAwaitingArt(const std::vector<DrawItem>& items, const Transform& screenToOutput, DrawList& list,
                        Clock::time_point deadline);
  void Paint(const std::vector<DrawItem>& items, const Transform& screenToOutput, DrawList& list);

  SceneWalk walk;
  PictureCache pictures;
  float scale = 0;
};

}  // namespace tandrel
