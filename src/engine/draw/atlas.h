#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/draw/bitmap.h"

namespace tandrel {

// Packs bitmaps into one texture along a skyline, which wastes little room when tall and flat bitmaps come
// mixed. It keeps a bitmap only until the back end has taken it.
class Atlas {
 public:
  struct Upload {
    Vec2i position;
    Bitmap bitmap;
  };

  explicit Atlas(Vec2i size = {0, 0});

  Vec2i Size() const { return size; }
  // Where its top left corner went; none when there is no room.
  std::optional<Vec2i> Add(Bitmap bitmap);
  std::vector<Upload> TakeUploads() { return std::exchange(uploads, {}); }

 private:
  // The skyline is a run of steps from the left edge to the right; each is the lowest free row above it.
  struct Step {
    int left;
    int top;
    int width;
  };

  // The top at which a bitmap as wide as `width` would rest when its left edge is that of `steps[first]`.
  std::optional<int> TopAt(std::size_t first, int width) const;
  void Raise(std::size_t first, Vec2i place, Vec2i needed);

  Vec2i size;
  std::vector<Step> steps;
  std::vector<Upload> uploads;
};

}  // namespace tandrel
