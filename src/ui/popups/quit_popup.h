#pragma once

#include "ui/base_popup.h"

namespace tandrel {

// Asks whether to leave a running level.
class QuitPopup : public BasePopup {
 public:
  using BasePopup::BasePopup;

  Task<> ShowPopup() override;

  void OnClickContinueButton();
  void OnClickQuitButton() { Spawn(QuitAsync()); }
  void OnClickCloseButton() override { OnClickContinueButton(); }

 private:
  Task<> QuitAsync();
};

}  // namespace tandrel
