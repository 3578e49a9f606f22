#pragma once

#include "engine/task/future.h"
#include "engine/ui/canvas.h"

namespace tandrel {

// The test store's sheet. It slides up, stays until it is answered, and then removes its node.
class PurchaseSheet : public Component {
 public:
  struct View {
    CanvasGroup& group;
    CanvasGroup& backdrop;
    // It rests at y 0, standing on the bottom edge.
    Node& panel;
  };

  explicit PurchaseSheet(View view) : view(view) {}

  void Answer(bool isConfirmed);

  Future<bool> answer;

 private:
  void Start() override;

  View view;
};

}  // namespace tandrel
