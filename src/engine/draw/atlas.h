#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/draw/bitmap.h"

namespace tandrel {

// Packs bitmaps into one texture, on shelves. It keeps a bitmap only until the back end has taken it.
class Atlas {
 public:
  struct Upload {
    Vec2i position;
    Bitmap bitmap;
  };

  explicit Atlas(Vec2i size = {0, 0}) : size(size) {}

  Vec2i Size() const { return size; }
  // Where its top left corner went; none when there is no room.
  std::optional<Vec2i> Add(Bitmap bitmap);
  std::vector<Upload> TakeUploads() { return std::exchange(uploads, {}); }

 private:
  struct Shelf {
    int top;
    int height;
    int usedWidth;
  };

  Shelf* ShelfFor(Vec2i needed);

  Vec2i size;
  std::vector<Shelf> shelves;
  std::vector<Upload> uploads;
};

}  // namespace tandrel
