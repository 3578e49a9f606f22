#pragma once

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
  void Update() override;

  void HoldLevel();
  int CountOtherPopups() const;
  Task<> PlayCoinAnimation(int coinAmount);

  bool isHoldingLevel = false;
  // Whether the break has stopped the level itself, and how many other popups were open then.
  bool hasStoppedPlay = false;
  int popupsDuringPlay = 0;
};

}  // namespace tandrel
