#pragma once

#include <vector>

#include "engine/scene/object_pool.h"
#include "engine/ui/shapes.h"

namespace tandrel {

class TileController;

// Draws the chain's path on the board, and the guide lines of the tutorial.
class DrawLineRendererManager : public Component {
 public:
  struct View {
    Prefab<Line> lineRendererPrefab;
    Prefab<Line> lineShadowRendererPrefab;
  };

  explicit DrawLineRendererManager(View view);

  // Joins the last two of the tiles.
  void ConnectLineRenderer(Color color, const std::vector<TileController*>& tiles, bool isTutorial);
  // Makes the line end at that tile of the chain.
  void DisconnectLineRenderer(const TileController& tile, const std::vector<TileController*>& chain);
  void ResetLineRenderer() { Shorten(pieces, 0); }
  void ResetLineRendererTutorial() { Shorten(tutorialPieces, 0); }
  // The guide lines keep their colour.
  void SetLineColor(Color color);

 private:
  struct Piece {
    void SetColor(Color color) const;

    Line* line;
    Line* shadow;
  };

  void Shorten(std::vector<Piece>& list, std::size_t length);

  ObjectPool<Line> linePool;
  ObjectPool<Line> shadowPool;
  // Piece k joins tiles k and k + 1.
  std::vector<Piece> pieces;
  std::vector<Piece> tutorialPieces;
};

}  // namespace tandrel
