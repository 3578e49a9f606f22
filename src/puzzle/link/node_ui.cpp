/*
 * Fills a tile's copy in the link bar and animates its entrance and exit. Both animations change
 * the same node's scale, so the entrance is kept in `seq` for the exit to stop.
 */
#include "puzzle/link/node_ui.h"

#include "engine/tween/tweens.h"
#include "puzzle/board/tile_controller.h"
#include "puzzle/content/category_icon_data.h"

namespace tandrel {

void NodeUI::Show(const TileController& tile, Color color) {
  const bool isStack = tile.Value() > 1;
  view.canvasGroup.SetAlpha(1);
  view.background.SetColor(color);
  view.wordText.GetNode().SetActive(!isStack);
  view.stackFace.SetActive(isStack);
  (isStack ? view.stackText : view.wordText).SetText(tile.GetNodeName());
  view.icon.sprite = CategoryIconData::IconOf(tile.GetCategoryID());
}

void NodeUI::PlayNodeSpawnAnimation() {
  Node& node = GetNode();
  seq = Sequence()
            .Then(ScaleY(node, 1, 0.15s, Ease::InSine).From(0))
            .Then(MoveY(node, -5, 0.2s, Ease::InSine).From(15))
            .With(ScaleY(node, 1.05f, 0.15s, Ease::InSine))
            .Then(MoveY(node, 0, 0.1s, Ease::OutSine))
            .With(ScaleY(node, 1, 0.15s, Ease::InSine));
}

Tween NodeUI::Shrink() {
  // Left running, the entrance would go on setting the scale and pull against the shrink.
  seq.Kill();
  return Scale(GetNode(), 0, 0.16s, Ease::OutSine);
}

void NodeUI::DeleteEffectNode() {
  // Destruction hangs on the tween's completion, so the node outlasts the 0.16 s of shrinking.
  Shrink().OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace tandrel
