#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/bitmap.h"

namespace tandrel {

struct Vertex {
  // In output pixels from the top left.
  Vec2 position;
  Vec2 uv;
  Pixel color;

  bool operator==(const Vertex&) const = default;
};

// Large plain areas do without the texture and, where they can, without blending: a software rasteriser
// fills them several times faster.
enum class Shading { Textured, Translucent, Opaque };

// A run of triangles that one call draws. Its indices count from its own first vertex.
struct Batch {
  Shading shading = Shading::Textured;
  // In whole output pixels from the top left.
  Rect clip;
  int firstVertex = 0;
  int vertexCount = 0;
  int firstIndex = 0;
  int indexCount = 0;

  bool operator==(const Batch&) const = default;
};

struct DrawList {
  // Keeps the memory.
  void Clear() {
    batches.clear();
    vertices.clear();
    indices.clear();
  }
  bool operator==(const DrawList&) const = default;

  std::vector<Batch> batches;
  std::vector<Vertex> vertices;
  std::vector<std::int32_t> indices;
};

}  // namespace tandrel
