#pragma once

#include "ui/base_popup.h"

namespace tandrel {

// Announces the free shuffle of a stuck board, starts it and leaves. It never takes or blocks a touch.
class ShufflePopup : public BasePopup {
 public:
  ShufflePopup(BasePopup::View base, Node& shuffleIcon) : BasePopup(base), shuffleIcon(shuffleIcon) {}

  Task<> ShowPopup() override;

 private:
  Node& shuffleIcon;
};

}  // namespace tandrel
