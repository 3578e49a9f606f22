#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace tandrel {

class CanvasGroup;
class Image;
class Text;

// The badge that rises out of the opened gift box.
class GiftUIElement : public Component {
 public:
  struct View {
    CanvasGroup& canvasGroup;
    Image& giftIcon;
    Text& giftText;
  };

  explicit GiftUIElement(View view) : view(view) {}

  void SetGift(int count, Sprite icon);
  // Destroys the badge once it has faded.
  void SpawnAnimation();

 private:
  View view;
};

}  // namespace tandrel
