/*
 * Builds the puzzle board on the world canvas, and the toasts that float over the level screen.
 * The grid, line and effect components are handed functions that make their nodes, so no tile,
 * line or toast exists when the builders return. Sizes for the board are in camera units, hence
 * the small fractions, while the toasts are measured in the screen canvas's far larger units. What
 * overlaps on the board is separated by explicit sorting orders.
 */
#include "scenes/level/board_layout.h"

#include "puzzle/board/grid_generator.h"
#include "puzzle/board/grid_manager.h"
#include "puzzle/board/tile_effects.h"
#include "puzzle/link/draw_line_renderer_manager.h"
#include "scenes/widgets.h"

namespace tandrel {
namespace {

// In camera units.
constexpr Vec2 kCardSize = kGridColliderSize;
constexpr float kCardRadius = 0.135f;
constexpr float kCardLip = 0.04f;
constexpr float kLineWidth = 0.1f;
constexpr TextStyle kWordStyle{.size = 0.168f, .minSize = 0.08f, .wrap = true, .lineSpacing = 0.86f};
constexpr TextStyle kStackStyle{.size = 0.215f, .shadowColor = Theme::kShadow, .shadowOffset = {0, -0.012f}};

// What lies under the tiles, and over them.
constexpr int kBackdropOrder = Layer::kBoard - 15;
// From bottom to top: backdrop, line shadow, line, tiles, star. Keep the shadow one step below the
// line, or it would cover the line it belongs to.
constexpr int kLineShadowOrder = Layer::kBoard - 14;
constexpr int kLineOrder = Layer::kBoard - 13;
constexpr int kStarOrder = Layer::kBoard + 1;

Panel& AddTileCard(Node& parent, Color color, float lipShade) {
  return parent.AddChild("Card", Centered({0, 0}, kCardSize))
      .Add<Panel>(color, PanelStyle{.radius = kCardRadius, .lip = kCardLip, .lipShade = lipShade});
}

Panel& AddColoredCard(Node& parent) {
  return AddTileCard(parent, Theme::kBlue, 0.82f);
}

// Its picture comes with the card's colour.
Image& AddStar(Node& pivot) {
  // The centre lies 0.075 in from the card's right edge and 0.005 above its top edge, so the star
  // overhangs the corner. It starts hidden and without a picture.
  Image& star =
      pivot.AddChild("Star", Centered(kCardSize / 2.0f - Vec2{0.075f, -0.005f}, Vec2{0.255f})).Add<Image>();
  star.GetNode().SetRotation(-12);
  star.GetNode().SetSortingOrder(kStarOrder);
  star.GetNode().SetActive(false);
  return star;
}

Node& AddBackdrop(Node& board) {
  Node& node = AddPanel(board, Centered({0, 0}, kCardSize), Theme::kLilac, kCardRadius).GetNode();
  node.SetSortingOrder(kBackdropOrder);
  return node;
}

// The order is captured by value, because the prefab is called after this function has returned.
// The explicit return type matters too: without it the lambda would return a copy of the Line, not
// a reference to the one in the node.
Prefab<Line> LinePrefab(int order) {
  return [order](Node& parent) -> Line& {
    Node& node = parent.AddChild("Line");
    node.SetSortingOrder(order);
    return node.Add<Line>(kLineWidth);
  };
}

// An amount and its icon, on a white pill.
Prefab<CanvasGroup> AmountToast(const std::string& amount, Color color, const std::string& art) {
  // Captures copies of the strings, since the arguments may be temporaries. An amount of more than
  // two characters gets the wider pill: "-10" makes it 230 wide, "-1" makes it 190. The text stops
  // 88 short of the right end to leave room for the icon.
  return [=](Node& parent) -> CanvasGroup& {
    Node& node = parent.AddChild("AmountToast", Centered({0, 0}, {amount.size() > 2 ? 230 : 190, 96}));
    node.Add<Panel>(kWhite, PanelStyle{.radius = kFullyRound});
    node.Add<Panel>(color, PanelStyle{.radius = kFullyRound, .stroke = 5});
    AddText(node, Fill(20, 0, 88, 0), amount, color, Theme::kButtonText);
    AddImage(node, At(Anchor::Right, {-54, 0}, Vec2{66}), art);
    return node.Add<CanvasGroup>();
  };
}

}  // namespace

// Corner radius and margin are fractions of the width, so the same code serves camera units and
// canvas units: a 0.34 plate gets a margin of about 0.03, a 76 plate one of about 7. Only the
// width is read, so pass a square placement with a fixed size. The image returned has no picture
// yet.
Image& AddCategoryIcon(Node& parent, const Placement& placement) {
  const float size = placement.sizeDelta.x;
  Node& plate = AddPanel(parent, placement, kWhite.WithAlpha(0.8f), size * 0.3f).GetNode();
  return AddImage(plate, Fill(size * 0.09f), "");
}

// The collider is on the tile's root while cards, content and star hang from the pivot, so moving
// or scaling the pivot leaves the touch area where it was. The tile starts as a plain word card:
// the coloured card, the stack face and the star exist from the start but are inactive.
TileController& AddTile(Node& parent) {
  Node& tile = parent.AddChild("Tile");
  Node& pivot = tile.AddChild("Pivot");
  Node& cards = pivot.AddChild("Cards");
  Panel& plainCard = AddTileCard(cards, kWhite, 0.86f);
  Panel& coloredCard = AddColoredCard(cards);
  coloredCard.GetNode().SetActive(false);

  Node& content = pivot.AddChild("Content");
  // Raised by half the lip, so that the word is centred on the visible face and not on the whole
  // card.
  const Placement face = Centered({0, kCardLip / 2}, kCardSize - Vec2{0.11f, 0.1f});
  Text& word = AddText(content, face, "", Theme::kMutedInk, kWordStyle);
  Node& stack = content.AddChild("Stack", face);
  stack.SetActive(false);

  return tile.Add<TileController>(TileController::View{
      .selectionCollider = tile.Add<BoxCollider>(kCardSize, kTileTouchLayer),
      .tilePivot = pivot,
      .outline = coloredCard,
      .defaultOutline = plainCard,
      .outlineHolder = cards,
      .content = content,
      .wordText = word,
      .wordShadow = kStackStyle.shadowColor,
      .wordShadowOffset = kStackStyle.shadowOffset,
      .stackFace = stack,
      .stackText = AddText(stack, Fill(0.37f, 0, 0.02f, 0), "", kWhite, kStackStyle),
      .icon = AddCategoryIcon(stack, At(Anchor::Left, {0.17f, 0}, Vec2{0.34f})),
      .star = AddStar(pivot),
  });
}

void BuildBoard(Node& world) {
  Node& board = world.AddChild("Board");
  board.Add<GridGenerator>(AddTile);
  board.Add<GridManager>(GridManager::View{.emptyTilePrefab = AddBackdrop});
  world.AddChild("Lines").Add<DrawLineRendererManager>(
      DrawLineRendererManager::View{.lineRendererPrefab = LinePrefab(kLineOrder),
                                    .lineShadowRendererPrefab = LinePrefab(kLineShadowOrder)});
}

TileEffects& AddTileEffects(Node& screen) {
  return screen.AddChild("TileEffects", Fill())
      .Add<TileEffects>(TileEffects::View{
          .heartLoseFloatingText = AmountToast("-1", Theme::kRed, "heart_broken"),
          .timeLoseFloatingText = AmountToast("-10", Theme::kRed, "clock"),
          .timeWinFloatingText = AmountToast("+10", Theme::kGreen, "clock"),
          .starEarnedFloating = AmountToast("+1", Theme::kGold.Shaded(0.88f), "star"),
      });
}

}  // namespace tandrel
