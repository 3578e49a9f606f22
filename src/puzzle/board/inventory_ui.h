#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tandrel {

// The word-bank button. The level screen moves this component's node; the button is a child of it.
class InventoryUI : public Component {
 public:
  struct View {
    Button& button;
    Text& inventoryCountText;
  };

  explicit InventoryUI(View view);

  void OnClickInventoryButton();
  // An empty bank has no button.
  void SetInventoryCount(int count);
  void NoSpaceAvailable();
  Button& GetButton() const { return view.button; }

 private:
  View view;
};

}  // namespace tandrel
