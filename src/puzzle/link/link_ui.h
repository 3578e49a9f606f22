#pragma once

#include <vector>

#include "engine/scene/object_pool.h"
#include "puzzle/link/node_ui.h"

namespace tandrel {

// The link bar: the chain as a row of nodes with dots between them. The newest four stay centred, and older
// ones fade out to the left.
class LinkUI : public Component {
 public:
  struct View {
    Prefab<NodeUI> nodePrefab;
    Prefab<NodeUI> nodeTutorialPrefab;
    Prefab<Graphic> dotPrefab;
    // Where the copy of `SpecialNode` goes.
    Node& topAreaHolder;
  };

  explicit LinkUI(View view);

  void AddNode(const TileController& addedTile, Color displayColor);
  // The bar must hold at least two nodes.
  void RemoveNode();
  void SetBackgroundColor(Color displayColor);
  // The bar is free for the next chain at once; the old nodes leave after the delay.
  void RemoveAllNodes(bool playWrongLinkAnim, Seconds delay);

  // Pops up a single node for the stack that a chain has become.
  void AnimateNewMatchFound(const TileController& newTile, Color displayColor);
  void CancelAnimateMatchCoroutine();
  // A copy of the tile's node that floats over the tile. The caller destroys it.
  Node& SpecialNode(const TileController& lastTile);

 private:
  void AddDot(Color displayColor);
  void SlideIntoPlace();
  void RecolorNodes();
  void DeleteNode(NodeUI& node);
  Task<> PopMatchNode(Ref<NodeUI> node);

  View view;
  ObjectPool<NodeUI> nodePool;
  ObjectPool<Graphic> dotPool;
  std::vector<NodeUI*> nodes;
  // Dot j stands between nodes j and j + 1.
  std::vector<Graphic*> dots;
  Ref<NodeUI> newCategoryFoundNode;
  TaskHandle newMatchCoroutine;
};

}  // namespace tandrel
