#pragma once

#include <functional>

#include "ui/base_popup.h"

namespace tandrel {

// Asks whether to leave a running level.
class QuitPopup : public BasePopup {
 public:
  struct View {
    // The panel's height with its header. It depends on the banner's strip, which a purchase can take away
    // during the level, so it is asked for at each showing.
    std::function<float()> sheetHeight;
  };

  QuitPopup(BasePopup::View base, View view) : BasePopup(base), view(std::move(view)) {}

  Task<> ShowPopup() override;

  void OnClickContinueButton();
  void OnClickQuitButton() { Spawn(QuitAsync()); }
  void OnClickCloseButton() override { OnClickContinueButton(); }

 private:
  Task<> QuitAsync();

  View view;
};

}  // namespace tandrel
