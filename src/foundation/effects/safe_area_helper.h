#pragma once

#include "engine/scene/component.h"

namespace tandrel {

// Moves an element at the top or bottom of the main canvas clear of the screen's unsafe margins, once. It
// replaces the anchored y of the layout.
class SafeAreaHelper : public Component {
 public:
  enum class AnchorPosition { Top, Bottom };

  explicit SafeAreaHelper(AnchorPosition anchorPosition = AnchorPosition::Top, float offset = 0)
      : anchorPosition(anchorPosition), offset(offset) {}

 private:
  void Start() override;

  AnchorPosition anchorPosition;
  float offset;
};

}  // namespace tandrel
