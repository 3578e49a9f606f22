#pragma once

#include <optional>

#include "puzzle/level/level_hold.h"
#include "ui/base_popup.h"

namespace tandrel {

// Announces an app-open ad, and pays a few coins when it goes. It can come at any moment: over other popups,
// and while flows that stop and resume the level run on beneath it.
class AdBreakPopup : public BasePopup {
 public:
  using BasePopup::BasePopup;

  Task<> ShowBandPopup() override;
  Task<> HidePopup() override;

 private:
  int CountOtherPopups() const;
  Task<> PlayCoinAnimation(int coinAmount);

  std::optional<LevelHold> hold;
};

}  // namespace tandrel
