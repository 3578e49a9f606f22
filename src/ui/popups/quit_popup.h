#pragma once

#include <functional>

#include "ui/base_popup.h"

namespace tandrel {

// Asks whether to leave a running level.
class QuitPopup : public BasePopup {
 public:
  // The sheet's height depends on the banner's strip, which a purchase can take away during the level, so it
  // is asked for at each showing.
  QuitPopup(View view, std::function<float()> sheetHeight)
      : BasePopup(view), sheetHeight(std::move(sheetHeight)) {}

  Task<> ShowPopup() override;

  void OnClickContinueButton();
  void OnClickQuitButton() { Spawn(QuitAsync()); }
  void OnClickCloseButton() override { OnClickContinueButton(); }

 private:
  Task<> QuitAsync();

  std::function<float()> sheetHeight;
};

}  // namespace tandrel
