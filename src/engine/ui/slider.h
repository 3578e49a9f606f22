#pragma once

#include "engine/scene/node.h"

namespace tandrel {

enum class FillDirection { LeftToRight, BottomToTop };

// A progress bar: it stretches `fill` over a share of that node's parent, less any margins it has.
class Slider : public Component {
 public:
  explicit Slider(Node& fill, FillDirection direction = FillDirection::LeftToRight);

  float Value() const { return value; }
  // Clamped to the range, which is 0 to 1 unless set.
  void SetValue(float newValue);
  void SetRange(float newMin, float newMax);
  Node& FillNode() const { return fill; }

 private:
  void StretchFill();

  Node& fill;
  // Where the fill lies when the bar is full.
  Placement full;
  FillDirection direction;
  float min = 0;
  float max = 1;
  float value = 0;
};

}  // namespace tandrel
