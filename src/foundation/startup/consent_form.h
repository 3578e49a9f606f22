#pragma once

#include <functional>

#include "engine/ui/canvas.h"

namespace tandrel {

// The privacy form. It pops up, stays until it is accepted, and then removes its node.
class ConsentForm : public Component {
 public:
  struct View {
    CanvasGroup& group;
    Node& card;
  };

  ConsentForm(View view, std::function<void()> onAccept) : view(view), onAccept(std::move(onAccept)) {}

  void OnClickAcceptButton();

 private:
  void Start() override;
  Task<> Close();

  View view;
  std::function<void()> onAccept;
};

}  // namespace tandrel
