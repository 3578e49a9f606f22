#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tandrel {

class TileController;

// The pill that names a category. It slides out from behind the link area.
class CategoryInfoUI : public Component {
 public:
  struct View {
    // Its node is the pill.
    Graphic& categoryInfoColor;
    Text& categoryInfoText;
    Image& categoryInfoIcon;
  };

  explicit CategoryInfoUI(View view) : view(view) { Tuck(); }

  // Cancels a close that is pending.
  void OpenTween(const TileController& tile);
  void CloseTween(Seconds delay);
  // Until the pill starts to close.
  bool IsOpen() const { return isOpen; }
  // The category that it names now, or last named.
  int ShownCategory() const { return shownCategory; }
  Node& Pill() const { return view.categoryInfoColor.GetNode(); }
  // The bottom edge of the open pill, in the coordinates of this node's parent.
  float LowestY() const;

 private:
  // Not on enabling: the board takes links a moment before the entry animation shows this node.
  void OnDisable() override { Tuck(); }

  void Tuck();
  void SetNewCategoryInfo(const TileController& tile);

  View view;
  Tween slide;
  Tween pendingClose;
  bool isOpen = false;
  int shownCategory = -1;
};

}  // namespace tandrel
