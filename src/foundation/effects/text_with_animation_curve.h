#pragma once

#include <vector>

#include "engine/tween/curve.h"
#include "foundation/effects/text_with_curve.h"

namespace tandrel {

// A title that stands on a curve, and whose characters can be scaled one by one.
class TextWithAnimationCurve : public TextWithCurve {
 public:
  explicit TextWithAnimationCurve(AnimationCurve animationCurve, float curveScale = 100)
      : animationCurve(std::move(animationCurve)), curveScale(curveScale) {}

  // Counts the characters, for scaling them. From then on the curve is applied after every frame.
  void Init();
  int CharacterCount() const { return static_cast<int>(scaleArray.size()); }
  // A character that `Init` did not count keeps a scale of 1.
  void SetScaleForCharIndex(int index, Vec2 scale);
  Vec2 GetCharScale(int index) const;
  void ResetAllCharScales();

  // Its time runs from 0 at the text's left end to 1 at the right.
  AnimationCurve animationCurve;
  // The height for a curve value of 1.
  float curveScale;

 private:
  bool ParametersHaveChanged() override;
  Transform ComputeTransformationMatrix(Vec2 charMidBaselinePos, const Rect& meshBounds,
                                        int charIdx) const override;

  float previousCurveScale = 0;
  AnimationCurve previousCurve;
  std::vector<Vec2> scaleArray;
  bool isAnimating = false;
};

}  // namespace tandrel
