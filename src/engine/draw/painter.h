#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/draw/sprite.h"

namespace tandrel {

class PictureCache;
enum class Shading;
struct AtlasPicture;
struct DrawItem;
struct DrawList;
struct Glyph;
struct RoundedShape;

// What a graphic draws with, in its node's coordinates. Whatever is out of sight is left out.
class Painter {
 public:
  // Bottom left, top left, top right, bottom right.
  using Corners = std::array<Vec2, 4>;

  Painter(DrawList& list, PictureCache& pictures, const Transform& screenToOutput, const DrawItem& item);

  // For the rest of this graphic, coordinates are those of its canvas's world instead of its node's.
  void UseWorldCoordinates() { toOutput = worldToOutput; }
  bool IsInSight(const Rect& area) const;
  // That of the canvas groups, which is applied to every colour.
  float GroupAlpha() const { return alpha; }

  // Fits the picture, in proportion, into a box of `size`, and then scales and turns it about its centre. It
  // is rasterised for `size`, so whatever changes from frame to frame belongs in `scale`.
  void DrawSprite(const Sprite& sprite, Vec2 center, Vec2 size, float degrees, Color tint,
                  Vec2 scale = {1, 1});
  void DrawGlyph(const Glyph& glyph, float fontSize, const Corners& corners, Color color);

  void DrawRoundedRect(const Rect& rect, RoundedShape shape, Color top, Color bottom);
  // With round ends.
  void DrawLine(Vec2 from, Vec2 to, float width, Color color);
  // Clockwise from the top for a share of a turn, with round ends. The radius is that of its middle line.
  void DrawArc(Vec2 center, float radius, float thickness, float share, Color color);
  // A wedge that fades towards its wide end.
  void DrawRay(Vec2 tip, Vec2 end, float endWidth, Color color);

 private:
  void AddSprite(const Sprite& sprite, Vec2 size, const Transform& placement, Color tint);
  void AddPicture(const AtlasPicture& picture, const Corners& corners, Color tint);
  void AddPlainRect(const Rect& rect, Color top, Color bottom);
  bool IsLarge(const Rect& rect) const;

  // A mesh is its vertices, row by row, and then its cells.
  void BeginMesh(Shading shading);
  void AddVertex(Vec2 position, Vec2 uv, Color color);
  void EndMesh(int columns, int skippedCell = -1);

  DrawList& list;
  PictureCache& pictures;
  Transform worldToOutput;
  Transform toOutput;
  // Of the canvas: a node's own scale is taken to be passing, and makes no new pictures.
  float pixelsPerUnit;
  Rect clip;
  float alpha;
};

}  // namespace tandrel
