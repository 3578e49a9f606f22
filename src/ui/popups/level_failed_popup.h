#pragma once

#include "ui/base_popup.h"

namespace tandrel {

class Text;

// Follows a revive popup that was declined, and offers another try or the way home.
class LevelFailedPopup : public BasePopup {
 public:
  LevelFailedPopup(BasePopup::View base, Text& levelText) : BasePopup(base), levelText(levelText) {}

  Task<> ShowCenterPopup() override;
  Task<> HideCenterPopup() override;

  void OnClickTryAgainButton();
  void OnClickCloseButton() override { Spawn(GoHome()); }

 private:
  Task<> GoHome();

  Text& levelText;
};

}  // namespace tandrel
