#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tandrel {

class TileController;

// A tile's likeness in the link bar.
class NodeUI : public Component {
 public:
  struct View {
    CanvasGroup& canvasGroup;
    Graphic& background;
    Text& wordText;
    Node& stackFace;
    Text& stackText;
    Image& icon;
  };

  explicit NodeUI(View view) : view(view) {}

  // The tile's word, or its stack's icon and count, on that colour and fully opaque.
  void Show(const TileController& tile, Color color);
  void PlayNodeSpawnAnimation();
  // Shrinks it to nothing.
  Tween Shrink();
  // The same, and then destroys it.
  void DeleteEffectNode();

  const View view;

 private:
  Tween seq;
};

}  // namespace tandrel
