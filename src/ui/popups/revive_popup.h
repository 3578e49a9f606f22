#pragma once

#include "ui/popups/coin_popup.h"

namespace tandrel {

// Offers to go on with a level that has just been lost.
class RevivePopup : public CoinPopup {
 public:
  static constexpr int kPrice = 900;

  using CoinPopup::CoinPopup;

 protected:
  // From the start of the slide out, or from its end, to the level-failed popup.
  static constexpr Seconds kHandOverTime = 370ms;

  // The two ways out, each of which gives its animation. This one gives the screen back to the level.
  Tween LeaveForLevel();
  // This one keeps the screen dimmed and blocked; the level-failed popup clears it when it goes.
  Tween LeaveForFailure();
  void ShowLevelFailedPopup();

 private:
  Tween SlideOut();
};

}  // namespace tandrel
