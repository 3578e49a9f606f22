#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/picture_cache.h"
#include "engine/draw/scene_walk.h"

namespace tandrel {

// Turns the running scene into triangles over one atlas, whose size bounds the memory that pictures take:
// when it is full, it starts again with those of the current frame.
class FrameBuilder {
 public:
  // Replaces the list. The screen is shown in `viewport`, in output pixels.
  void Build(const Rect& viewport, DrawList& list);
  Atlas& GetAtlas() { return pictures.GetAtlas(); }

 private:
  void Paint(const std::vector<DrawItem>& items, const Transform& screenToOutput, DrawList& list);

  SceneWalk walk;
  PictureCache pictures;
  float scale = 0;
};

}  // namespace tandrel
