#pragma once

#include "engine/ui/touch_target.h"

namespace tandrel {

// Scrolls `content` up and down inside its own node, by dragging (with inertia and a soft stop) and by the
// wheel. The content is a child that hangs from the top edge, pivot at its top; add a `Mask` to cut it.
class ScrollView : public TouchTarget {
 public:
  explicit ScrollView(Node& content) : content(content) {}

  Node& Content() const { return content; }
  // 1 shows the top of the content and 0 its bottom. Setting it lays the content out and stops any movement.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);

 private:
  Node& content;
};

}  // namespace tandrel
