/*
 * Draws a link as a line and its shadow, taken from two pools and kept together as a piece. Each
 * new piece joins the last two tiles, with its ends shifted sideways as `RouteLine` decides.
 * Pieces leave only from the end of their list, so the rest keep matching the chain tile by tile.
 */
#include "puzzle/link/draw_line_renderer_manager.h"

#include <algorithm>

#include "foundation/reference_holder.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/link/line_route.h"

namespace tandrel {
namespace {

constexpr float kShadowShade = 0.9f;

}  // namespace

DrawLineRendererManager::DrawLineRendererManager(View view)
    : linePool(std::move(view.lineRendererPrefab)), shadowPool(std::move(view.lineShadowRendererPrefab)) {
  ReferenceHolder::LineRendererManager = *this;
}

void DrawLineRendererManager::ConnectLineRenderer(Color color, const std::vector<TileController*>& tiles,
                                                  bool isTutorial) {
  // The first tile has nothing to be joined to yet.
  if (tiles.size() < 2) return;
  const TileController& from = *tiles[tiles.size() - 2];
  const TileController& to = *tiles.back();
  const GridManager& board = *ReferenceHolder::GridManager;
  const RayOffsets route = RouteLine(board.Grid().Columns(), board.SolidCells(), board.PrevNeighbours(),
                                     from.indicies, to.indicies);

  const Piece piece{&linePool.Spawn(GetNode()), &shadowPool.Spawn(GetNode())};
  piece.SetColor(color);
  piece.line->from = from.GetNode().WorldPosition() + Vec2{route.from, 0};
  piece.line->to = to.GetNode().WorldPosition() + Vec2{route.to, 0};
  const Vec2 offset = LineShadowOffset(from.indicies, to.indicies);
  piece.shadow->from = piece.line->from + offset;
  piece.shadow->to = piece.line->to + offset;
  (isTutorial ? tutorialPieces : pieces).push_back(piece);
}

void DrawLineRendererManager::DisconnectLineRenderer(const TileController& tile,
                                                     const std::vector<TileController*>& chain) {
  // The tile's index is the number of pieces to keep: in a chain A, B, C, D, going back to B
  // (index 1) drops two of the three pieces and leaves A to B.
  Shorten(pieces, std::ranges::find(chain, &tile) - chain.begin());
}

void DrawLineRendererManager::SetLineColor(Color color) {
  for (const Piece& piece : pieces) piece.SetColor(color);
}

void DrawLineRendererManager::Shorten(std::vector<Piece>& list, std::size_t length) {
  // Line and shadow return to their own pools before the piece that points to them is dropped.
  for (; list.size() > length; list.pop_back()) {
    linePool.Despawn(*list.back().line);
    shadowPool.Despawn(*list.back().shadow);
  }
}

void DrawLineRendererManager::Piece::SetColor(Color color) const {
  line->SetColor(color.WithAlpha(1));
  shadow->SetColor(color.Shaded(kShadowShade).WithAlpha(1));
}

}  // namespace tandrel
