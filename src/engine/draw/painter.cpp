/*
 * Turns one item's drawing calls into vertices, indices and batches at the end of a shared draw
 * list. Shapes are laid out in the item's own units; `toOutput` places them in output pixels,
 * while `pixelsPerUnit` picks picture sizes and edge widths. Each mesh is a grid of vertices added
 * row by row between `BeginMesh` and `EndMesh`, which makes the triangles. Meshes cannot nest,
 * because `EndMesh` closes whatever was added to the last batch. A picture that the cache cannot
 * give yet is left out.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/draw_list.h"
#include "engine/draw/picture_cache.h"
#include "engine/draw/scene_walk.h"

namespace tandrel {
namespace {

// From this many output pixels, a plain area is worth a batch of its own.
constexpr float kLargeArea = 20'000;
// A rectangle thinner than this, in output pixels, would flicker or vanish without smooth edges.
constexpr float kThinSide = 4;
constexpr float kDegreesPerArcSegment = 4;
// The 3 by 3 cells count from 0 along the rows, so the centre is 4.
constexpr int kMiddleSlice = 4;

// A point on the ray, as a share of the way from tip to end, and the factor on the colour's alpha
// there.
struct RayStop {
  float along;
  float strength;
};
constexpr std::array<RayStop, 4> kRayStops{{{0, 1}, {0.35f, 0.85f}, {0.7f, 0.4f}, {1, 0}}};

Rect InWholePixels(const Rect& rect) {
  return {{std::round(rect.min.x), std::round(rect.min.y)}, {std::round(rect.max.x), std::round(rect.max.y)}};
}

// A quarter turn that keeps the length: {1, 0} becomes {0, 1}.
Vec2 Perpendicular(Vec2 vector) {
  return {-vector.y, vector.x};
}

}  // namespace

// `pixelsPerUnit` reads `worldToOutput`, which must therefore be initialised before it. It does
// not come from `toOutput`, so it stays the same while `DrawLine` swaps that one for a turned
// transform.
Painter::Painter(DrawList& list, PictureCache& pictures, const Transform& screenToOutput,
                 const DrawItem& item)
    : list(list),
      pictures(pictures),
      worldToOutput(screenToOutput * item.context.worldToScreen),
      toOutput(screenToOutput * item.ToScreen()),
      pixelsPerUnit(worldToOutput.xAxis.x),
      clip(InWholePixels(screenToOutput.Bounds(item.context.clip))),
      alpha(item.context.alpha) {}

bool Painter::IsInSight(const Rect& area) const {
  return !toOutput.Bounds(area).Intersection(clip).IsEmpty();
}

void Painter::DrawSprite(const Sprite& sprite, Vec2 center, Vec2 size, float degrees, Color tint,
                         Vec2 scale) {
  const float aspect = sprite ? pictures.Aspect(sprite) : 0;
  if (aspect == 0) return;
  // Fits the sprite into the box with its proportions kept: in 100 by 50, an aspect of 1 gives 50
  // by 50, and an aspect of 4 gives 100 by 25.
  const float width = std::min(size.x, size.y * aspect);
  AddSprite(sprite, {width, width / aspect}, Transform::Compose(center, degrees, scale), tint);
}

void Painter::DrawGlyph(const Glyph& glyph, float fontSize, const Corners& corners, Color color) {
  if (const AtlasPicture* picture = pictures.GlyphAt(glyph, fontSize * pixelsPerUnit))
    AddPicture(*picture, corners, color);
}

void Painter::DrawRoundedRect(const Rect& rect, RoundedShape shape, Color top, Color bottom) {
  const Vec2 size = rect.Size();
  if (rect.IsEmpty() || !IsInSight(Rect::Around(rect.Center(), size + shape.blur))) return;
  // The lip is limited first because the radius depends on it. In a rectangle of 100 by 40 with a
  // lip of 10, the radius is at most min(100, 30) / 2 = 15.
  shape.lip = std::clamp(shape.lip, 0.0f, size.y / 2);
  shape.radius = std::clamp(shape.radius, 0.0f, std::min(size.x, size.y - shape.lip) / 2);

  const bool isThin = std::min(size.x, size.y) * pixelsPerUnit < kThinSide;
  // Only an upright rectangle of some thickness can do without the smoothed edges that the atlas
  // shape brings.
  if (shape.Depth() == 0 && shape.lip == 0 && toOutput.IsUpright() && !isThin) {
    AddPlainRect(rect, top, bottom);
    return;
  }

  // Nine slices. The cuts lie a pixel further in than the shape needs, clear of its smoothed edge.
  const std::optional<AtlasShape> found = pictures.ShapeAt(shape, pixelsPerUnit);
  if (!found) return;
  const AtlasShape& side = *found;
  const float depth = shape.Depth() + 1 / pixelsPerUnit;
  // At most half the room, so that opposite cuts meet in a small rectangle but do not cross.
  const float across = std::min(depth, size.x / 2);
  const float down = std::min(depth, (size.y - shape.lip) / 2);
  const float up = down + shape.lip;
  const Rect middle{rect.min + Vec2{across, up}, rect.max - Vec2{across, down}};

  const float outerU = side.left - side.rim * side.uvPerUnit.x;
  // Both inner columns share this u, so the middle column stretches a single line of the texture
  // over any width.
  const float innerU = std::min(side.left + across * side.uvPerUnit.x, side.middle.x);
  const std::array xs{rect.min.x - side.rim, middle.min.x, middle.max.x, rect.max.x + side.rim};
  const std::array us{outerU, innerU, innerU, outerU};
  // From the top down: y falls from row to row while v grows.
  const std::array ys{rect.max.y + side.rim, middle.max.y, middle.min.y, rect.min.y - side.rim};
  const std::array vs{side.top - side.rim * side.uvPerUnit.y, side.top + down * side.uvPerUnit.y,
                      side.bottom - up * side.uvPerUnit.y, side.bottom + side.rim * side.uvPerUnit.y};
  // The inner rows take their colours by their share of the height: a cut 10 below the top of 40
  // mixes at 0.25.
  const std::array colors{top, top.Mixed(bottom, down / size.y), bottom.Mixed(top, up / size.y), bottom};

  const bool isHollow = shape.stroke > 0;
  const bool isMiddleApart = !isHollow && IsLarge(middle);
  // This is a mesh with a batch of its own, so it has to be finished before the textured one
  // begins.
  if (isMiddleApart) AddPlainRect(middle, colors[1], colors[2]);
  BeginMesh(Shading::Textured);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      AddVertex({xs[column], ys[row]}, {us[column], vs[row]}, colors[row]);
    }
  }
  EndMesh(4, isHollow || isMiddleApart ? kMiddleSlice : -1);
}

void Painter::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
  const float length = Length(to - from);
  // A line without length still needs a direction; it comes out as a dot as wide as the line.
  const Vec2 direction = length > 0 ? (to - from) / length : Vec2{1, 0};
  const Transform outer = toOutput;
  toOutput = outer * Transform{direction, Perpendicular(direction), (from + to) * 0.5f};
  // The added width lets each round end centre on its point: from {0, 0} to {10, 0} at width 4,
  // the shape is 14 by 4.
  DrawRoundedRect(Rect::Around({0, 0}, {length + width, width}), {.radius = width / 2}, color, color);
  toOutput = outer;
}

// A disc, cut in two for the ends, with its middle row drawn out along the curve between them.
void Painter::DrawArc(Vec2 center, float radius, float thickness, float share, Color color) {
  // Written as a negation so that a share that is not a number is turned away too.
  if (!(share > 0) || thickness <= 0 || !IsInSight(Rect::Around(center, Vec2{2 * radius + thickness})))
    return;
  const std::optional<AtlasShape> found = pictures.ShapeAt({.radius = thickness / 2}, pixelsPerUnit);
  if (!found) return;
  const AtlasShape& disc = *found;
  const float reach = thickness / 2 + disc.rim;
  const Vec2 outerUv = Vec2{disc.left, disc.top} - disc.rim * disc.uvPerUnit;
  // The centre of the disc: `reach` spans the rim and the radius.
  const Vec2 innerUv = outerUv + reach * disc.uvPerUnit;

  // Adds three vertices across the band. At 0 degrees `outward` points up and a positive `ahead`
  // moves right, along the sweep, so the caps use -`reach` at the start and `reach` at the end.
  // Both sides reuse the outer u, as the disc is symmetrical.
  const auto addRow = [&](float degrees, float ahead) {
    const Vec2 outward = Rotated({0, 1}, -degrees);
    const Vec2 middle = center + outward * radius - Perpendicular(outward) * ahead;
    const float v = ahead == 0 ? innerUv.y : outerUv.y;
    AddVertex(middle - outward * reach, {outerUv.x, v}, color);
    AddVertex(middle, {innerUv.x, v}, color);
    AddVertex(middle + outward * reach, {outerUv.x, v}, color);
  };

  const float sweep = std::min(share, 1.0f) * 360;
  // A share of 0.25 sweeps 90 degrees, and 90 / 4 = 22.5 rounds up to 23 segments. Rounding up
  // keeps at least one for a tiny share.
  const int segments = static_cast<int>(std::ceil(sweep / kDegreesPerArcSegment));
  BeginMesh(Shading::Textured);
  // A full ring closes on itself and gets no caps.
  if (share < 1) addRow(0, -reach);
  for (int i = 0; i <= segments; ++i) addRow(sweep * static_cast<float>(i) / static_cast<float>(segments), 0);
  if (share < 1) addRow(sweep, reach);
  EndMesh(3);
}

void Painter::DrawRay(Vec2 tip, Vec2 end, float endWidth, Color color) {
  // Equal points would make the division by the length below fail. The box reaches the full length
  // on every side of the tip, whichever way the ray points.
  if (tip == end || !IsInSight(Rect::Around(tip, Vec2{2 * Length(end - tip)}))) return;
  const Vec2 sideways = Perpendicular(end - tip) / Length(end - tip);
  // Plain batches have no texture to smooth their edges, so a strip of 1.5 output pixels on both
  // sides fades to clear.
  const float feather = 1.5f / pixelsPerUnit;
  BeginMesh(Shading::Translucent);
  for (const auto [along, strength] : kRayStops) {
    const Vec2 middle = Lerp(tip, end, along);
    // The ray widens evenly from nothing: with an end width of 20, the stop at 0.35 has a half
    // width of 3.5 and 0.85 of the alpha.
    const float half = endWidth / 2 * along;
    const Color inside = color.WithAlpha(color.a * strength);
    AddVertex(middle - sideways * (half + feather), {}, color.WithAlpha(0));
    AddVertex(middle - sideways * half, {}, inside);
    AddVertex(middle + sideways * half, {}, inside);
    AddVertex(middle + sideways * (half + feather), {}, color.WithAlpha(0));
  }
  EndMesh(4);
}

void Painter::AddSprite(const Sprite& sprite, Vec2 size, const Transform& placement, Color tint) {
  const Rect box = Rect::Around({0, 0}, size);
  if (box.IsEmpty() || !IsInSight(placement.Bounds(box))) return;
  // Asks for enough pixels in both directions when the box does not match the sprite: 50 by 100
  // with an aspect of 1 needs a width of 100.
  const float width = std::max(size.x, size.y * pictures.Aspect(sprite));
  const AtlasPicture* picture = pictures.SpriteAt(sprite, width * pixelsPerUnit);
  if (!picture) return;
  AddPicture(*picture,
             {placement(box.min), placement({box.min.x, box.max.y}), placement(box.max),
              placement({box.max.x, box.min.y})},
             tint);
}

// Corners run from the bottom left by way of the top left and top right to the bottom right. The
// rim is a share of the sides: 0.1 on a side of 50 pushes both ends out by 5, so the picture
// itself still fills the corners.
void Painter::AddPicture(const AtlasPicture& picture, const Corners& corners, Color tint) {
  const Vec2 right = (corners[3] - corners[0]) * picture.rim.x;
  const Vec2 up = (corners[1] - corners[0]) * picture.rim.y;
  const Rect& uv = picture.uv;
  BeginMesh(Shading::Textured);
  AddVertex(corners[1] - right + up, uv.min, tint);
  AddVertex(corners[2] + right + up, {uv.max.x, uv.min.y}, tint);
  AddVertex(corners[0] - right - up, {uv.min.x, uv.max.y}, tint);
  AddVertex(corners[3] + right - up, uv.max, tint);
  EndMesh(2);
}

void Painter::AddPlainRect(const Rect& rect, Color top, Color bottom) {
  // Both ends of the gradient and the item's own alpha must be full, or what lies beneath would be
  // lost.
  const bool isOpaque = std::min(top.a, bottom.a) * alpha >= 1;
  // A small rectangle stays textured, with one constant uv, so that it can join a textured batch
  // before it instead of splitting the run.
  BeginMesh(!IsLarge(rect) ? Shading::Textured : isOpaque ? Shading::Opaque : Shading::Translucent);
  AddVertex({rect.min.x, rect.max.y}, pictures.White(), top);
  AddVertex(rect.max, pictures.White(), top);
  AddVertex(rect.min, pictures.White(), bottom);
  AddVertex({rect.max.x, rect.min.y}, pictures.White(), bottom);
  EndMesh(2);
}

bool Painter::IsLarge(const Rect& rect) const {
  // At 2 pixels per unit, 100 by 50 units make 5000 * 4 = 20,000 output pixels, which just counts
  // as large.
  return rect.Width() * rect.Height() * pixelsPerUnit * pixelsPerUnit >= kLargeArea;
}

void Painter::BeginMesh(Shading shading) {
  // Only the last batch may grow; joining an earlier one would change the drawing order.
  if (!list.batches.empty() && list.batches.back().shading == shading && list.batches.back().clip == clip)
    return;
  list.batches.push_back({.shading = shading,
                          .clip = clip,
                          .firstVertex = static_cast<int>(list.vertices.size()),
                          .firstIndex = static_cast<int>(list.indices.size())});
}

void Painter::AddVertex(Vec2 position, Vec2 uv, Color color) {
  // The item's alpha scales only the alpha channel, since colours are not premultiplied.
  list.vertices.push_back(
      {toOutput(position), uv, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)}});
}

// Joins the vertices added since the last mesh of this batch into cells of two triangles each.
// Sixteen vertices in 4 columns make 9 cells and 54 indices, or 48 with one cell skipped. A
// skipped cell of -1 matches none.
void Painter::EndMesh(int columns, int skippedCell) {
  Batch& batch = list.batches.back();
  const int end = static_cast<int>(list.vertices.size()) - batch.firstVertex;
  int cell = 0;
  // The old `vertexCount` marks where this mesh starts, so it may be updated only after the loop.
  for (int rowStart = batch.vertexCount; rowStart + columns < end; rowStart += columns) {
    for (int corner = rowStart; corner < rowStart + columns - 1; ++corner) {
      // The count goes up for a skipped cell too, or every later cell would match in its place.
      if (cell++ == skippedCell) continue;
      const int below = corner + columns;
      for (const int index : {corner, corner + 1, below, below, corner + 1, below + 1}) {
        list.indices.push_back(index);
      }
    }
  }
  batch.vertexCount = end;
  batch.indexCount = static_cast<int>(list.indices.size()) - batch.firstIndex;
}

}  // namespace tandrel
