#pragma once

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tandrel {

// The layer of the tiles' touch colliders.
inline constexpr LayerMask kTileTouchLayer = 1;

struct TileData {
  // Looks the word up in its category. The texts are empty for an id that is unknown.
  static TileData OfWord(const std::string& wordId);

  std::string wordId;
  std::string word;
  int catagoryID = 0;
  std::string catagoryName;
  // The word's, which no one reads.
  std::string description;
};

// One cell of the board: a word, or a stack of a category's words. While its node is inactive, the cell is
// empty.
class TileController : public Component {
 public:
  struct View {
    BoxCollider& selectionCollider;
    // Everything visible. It shakes and squashes without moving the collider.
    Node& tilePivot;
    // The coloured card and the neutral one, and their parent.
    Graphic& outline;
    Graphic& defaultOutline;
    Node& outlineHolder;
    // Holds the word and the stack's face.
    Node& content;
    Text& wordText;
    // Under the word, on the coloured card only.
    Color wordShadow;
    Vec2 wordShadowOffset;
    Node& stackFace;
    Text& stackText;
    Image& icon;
    // The Star Hunt's star, whose rim matches the card's colour.
    Image& star;
  };

  explicit TileController(View view) : view(view) {}

  // The colour of a chain that has no category yet.
  static Color DefaultColor();
  // The tile under a pixel, if it can be selected.
  static TileController* SelectableAt(Vec2 pixel);

  // Makes it a plain word card.
  void Init(Vec2i cell, TileData data);
  // Shows the word and touches nothing of the running level.
  void InitForEditor(Vec2i cell, TileData data);

  const TileData& Data() const { return tileData; }
  int GetCategoryID() const { return tileData.catagoryID; }
  // 1 for a word, or the number of words in the stack.
  int Value() const { return value; }
  // The word in capitals, or a stack's "3/4".
  std::string GetNodeName() const;
  Color GetOutlineColor() const { return view.outline.GetColor().WithAlpha(1); }
  Color CategoryColor() const;
  Vec2 ScreenPosition() const;

  bool IsEmpty() const { return !GetNode().IsActive(); }
  bool IsCompleted() const { return isCompleted; }
  // Neither gone nor going. Only such a tile blocks the view.
  bool IsInPlay() const { return !IsEmpty() && !isCompleted; }
  bool IsConnected() const { return isConnected; }
  bool IsStarTile() const { return view.star.GetNode().IsActive(); }
  bool IsSelectable() const { return view.selectionCollider.IsLive(); }
  // Whether it shows its category, as a stack or a hinted word does.
  bool IsTileACategory() const { return isBoosted || value > 1; }

  // How easy the tile is to hit.
  void SetColliderSizeLarger() { view.selectionCollider.size = {1.25f, 0.6f}; }
  void SetColliderSizeLarge() { view.selectionCollider.size = {1.15f, 0.5f}; }
  void SetColliderSizeSmall() { view.selectionCollider.size = {0.85f, 0.4f}; }
  void SetSelectionColliderStatus(bool status) { view.selectionCollider.SetEnabled(status); }
  void ProcessSelectable();
  void ProcessNonSelectable();

  void ConnectToLink(Color selectionColor);
  void DisconnectFromLink();
  // A hinted tile keeps its category's colour.
  void SetOutlineColor(Color color);
  void SetAsStarTile(bool status);
  // The star for a card of that colour, found by its colour text in the colour table.
  void SetStarSprite(Color color);
  // A stack of all the category's words completes it and leaves the board.
  void SetAsStacked(int count);
  void SetHintStatus();

  void PunchEffect();
  void Shake();
  // Shows the tile, at first without size.
  void InitTileAnimation(Seconds delay);
  void MoveToTarget(Vec2 targetPosition);

  // Column from the left, row from the top.
  Vec2i indicies{0};

 private:
  void ResetTile();
  void ShowColoredCard(bool isColored);
  void SetTileFade(float alpha);
  void OnTileCategoryCompleted();

  View view;
  TileData tileData;
  int value = 1;
  bool isConnected = false;
  bool isCompleted = false;
  bool isBoosted = false;
  std::vector<Tween> fades;
  Tween shake;
};

}  // namespace tandrel
