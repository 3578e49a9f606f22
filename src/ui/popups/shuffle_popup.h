#pragma once

#include "ui/base_popup.h"

namespace tandrel {

// Announces the free shuffle of a stuck board, starts it and leaves. It never takes or blocks a touch.
class ShufflePopup : public BasePopup {
 public:
  // How far above its resting place the panel goes, and how much larger it grows, as it bounces.
  static constexpr float kRise = 25;
  static constexpr float kSwell = 1.05f;

  ShufflePopup(BasePopup::View base, Node& shuffleIcon) : BasePopup(base), shuffleIcon(shuffleIcon) {}

  Task<> ShowPopup() override;

 private:
  Node& shuffleIcon;
};

}  // namespace tandrel
