#pragma once

#include <vector>

#include "ui/base_popup.h"

namespace tandrel {

// The Star Hunt's how-to: illustrated steps that pop in one after another.
class StarHuntInfoPopup : public BasePopup {
 public:
  struct View {
    Node& arrowTop;
    Node& arrowBottom;
    std::vector<Ref<Node>> steps;
  };

  StarHuntInfoPopup(BasePopup::View base, View view) : BasePopup(base), view(std::move(view)) {}

  // Blocks input until the last step is in.
  Task<> ShowPopup() override;
  Task<> HidePopup() override;

 private:
  View view;
};

}  // namespace tandrel
