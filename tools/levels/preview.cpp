/*
 * Builds a small scene on the running engine, with a camera, a backdrop and one tile for each
 * label that isn't empty, runs a frame and saves the offscreen display as an image. The labels
 * must start with `kMaxCells` cells; those after them are the bank.
 */
#include "levels/preview.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_tree.h"
#include "platform/desktop/display.h"
#include "puzzle/board/tile_controller.h"
#include "scenes/level/board_layout.h"
#include "scenes/widgets.h"

namespace tandrel {
namespace {

constexpr float kCameraSize = 4.5f;
constexpr float kGapAboveBank = 0.3f;

// The middle of the used columns and rows lies at the origin.
Vec2 GetWorldPosition(Vec2i cell, Vec2i size) {
  // Half of one corner's position is the middle as long as the opposite corner lies at zero.
  const Vec2 middle = CellPosition({size.x - 1, 0}, size.x, size.y) / 2.0f;
  return CellPosition(cell, size.x, size.y) - middle;
}

void GridGeneratorForEditor(Node& world, const std::vector<TileLabel>& labels) {
  Vec2i size{1, 1};
  for (int i = 0; i < kMaxCells; ++i) {
    // Cells come row by row, so the last used one sets the height, while the width needs a
    // maximum.
    if (labels[i].category != 0) size = {std::max(size.x, CellAt(i).x + 1), CellAt(i).y + 1};
  }
  const int boardRows = size.y;
  // Rounds up: 7 bank entries in 3 columns take (7 + 2) / 3 = 3 more rows.
  size.y += (static_cast<int>(labels.size()) - kMaxCells + size.x - 1) / size.x;

  for (int i = 0; i < std::ssize(labels); ++i) {
    if (labels[i].category == 0) continue;
    const int inBank = i - kMaxCells;
    const Vec2i cell = inBank < 0 ? CellAt(i) : Vec2i{inBank % size.x, boardRows + inBank / size.x};
    TileController& tile = AddTile(world);
    tile.GetNode().SetLocalPosition(GetWorldPosition(cell, size) - Vec2{0, inBank < 0 ? 0 : kGapAboveBank});
    tile.InitForEditor(cell, {labels[i].id, labels[i].text, labels[i].category, {}, {}});
  }
}

}  // namespace

void SavePreview(const std::vector<TileLabel>& labels, const std::string& path) {
  Node& root = Engine::Current().Scenes().SceneRoot();
  root.AddChild("Camera").Add<Camera>().SetOrthographicSize(kCameraSize);
  AddPanel(AddCanvas(root, "Page", CanvasKind::Screen, 0), Fill(), Theme::kLilac, 0);
  GridGeneratorForEditor(AddCanvas(root, "Board", CanvasKind::World, Layer::kBoard), labels);
  Engine::Current().RunFrame();
  Display::Offscreen(kPreviewSize)->SavePng(path);
}

}  // namespace tandrel
